#include "roots/RootWaterHandler.h"

#include <fmt/format.h>

#include "audio/SoundBank.h"
#include "core/FunctionDelayUtility.h"
#include "roots/InputController.h"
#include "input/InputFollower.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/WaterArea.h"
#include "roots/WaterAreaManager.h"
#include "roots/WaterIncreaser.h"
#include "tree/PoisonEffectHandler.h"

namespace Orvane::Maplewick {

using Enums::LiquidType;
using Orvane::Core::Utility::FunctionDelayUtility;

void RootWaterHandler::Start() {
    _rootCreator = GetGameObject().GetComponent<RootCreator>();
    // Every pool registers when first active; counting a moment later sees them all.
    FunctionDelayUtility::CallDelayedFor(
        this, [this] { CalculateWaterCount(); }, 0.25f);
}

void RootWaterHandler::CalculateWaterCount() {
    const int pools = _level.pools ? static_cast<int>(_level.pools->waterAreas.size()) : 0;
    _waterCount = _minimumWaterRequirement = pools - _waterCountTreshold - 1;
    // A level with too few pools to divide the rise by has nothing to fill: its marker is
    // green from the start and the pot never rises.
    if (_waterCount <= 0) {
        _canIncreaseHeight = false;
        if (auto* water = _level.water.Get()) water->SetLineToGreen();
    }
}

float RootWaterHandler::HandleAbsorbing(WaterArea* waterArea) {
    switch (waterArea->Kind()) {
        case LiquidType::FinishWater:
            AbsorbFinishWater(*waterArea);
            break;
        case LiquidType::Water:
            AbsorbWater(*waterArea);
            break;
        case LiquidType::Poison:
            AbsorbPoison(*waterArea);
            break;
    }
    return kAbsorbDuration;
}

void RootWaterHandler::AbsorbWater(WaterArea& waterArea) {
    Audio::SoundBank::Play(Audio::SoundCue::Drink);
    waterArea.DecreaseHeight(-5.5f, 1);
    const bool counted = _minimumWaterRequirement > 0;
    if (counted) --_minimumWaterRequirement;
    WaterIncreaser* water = _level.water.Get();
    if (water && _canIncreaseHeight && _waterCount > 0)
        water->IncreaseHeight(_totalIncreaseRatio / static_cast<float>(_waterCount));
    if (_minimumWaterRequirement <= 0) {
        if (water) water->SetLineToGreen();
        _canIncreaseHeight = false;
    }
    if (counted) WaterCounted();
}

void RootWaterHandler::AbsorbPoison(WaterArea& waterArea) {
    Audio::SoundBank::Play(Audio::SoundCue::Poison);
    // Only sipped, not drained: the pool that ended the attempt stays in sight until the fail
    // card names it.
    waterArea.DecreaseHeight(kPoisonLeft, 1);
    if (auto* bubbling = waterArea.GetGameObject().GetComponentInChildren<Pot::PoisonEffectHandler>(true))
        bubbling->ClosePoisonVFX();
    else
        Engine::Log::Error(fmt::format("Poison pool {} has no PoisonEffectHandler", waterArea.GetGameObject().Name()));
    rootEffectHandler->MakePoisonEffect(0.4f);
    RootEffectHandler* effects = rootEffectHandler;
    for (int k = 0; k < 6; ++k)
        FunctionDelayUtility::CallDelayedFor(
            effects, [effects, strength = growStrength] { effects->AbsorbPoison(strength); },
            static_cast<float>(k) * 0.4f);
}

void RootWaterHandler::AbsorbFinishWater(WaterArea& waterArea) {
    Audio::SoundBank::Play(Audio::SoundCue::Drink);
    // While set, the steering keeps digging at the follower, so the root grows into the pool.
    Input::InputController* input = &*_level.steering;
    input->willFinishDig = true;
    waterArea.DecreaseHeight(0.44f, 2);
    if (input->inputFollower && waterArea.CenterPosition()) {
        Engine::Tweens::Move(input->inputFollower->GetTransform(), waterArea.CenterPosition()->Position(), 1.5f)
            .OnComplete([input, life = input->LifeToken()] {
                if (!life.expired()) input->willFinishDig = false;
            });
    } else {
        input->willFinishDig = false;
    }
    rootEffectHandler->MakeBranchAnimations();
    RootEffectHandler* effects = rootEffectHandler;
    for (int k = 0; k < 6; ++k)
        FunctionDelayUtility::CallDelayedFor(
            effects, [effects, strength = growStrength] { effects->AbsorbWater(strength); },
            static_cast<float>(k) * 0.4f);
}

}  // namespace Orvane::Maplewick
