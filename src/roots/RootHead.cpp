#include "roots/RootHead.h"
#include "core/GameNames.h"

#include <fmt/format.h>

#include "audio/SoundBank.h"
#include "core/FunctionDelayUtility.h"
#include "core/GameStateManagerBase.h"
#include "core/LevelFlow.h"
#include "core/ServiceProvider.h"
#include "economy/CoinManager.h"
#include "economy/BonusCoinManager.h"
#include "economy/SeedManager.h"
#include "core/PlayFlags.h"
#include "roots/InputController.h"
#include "input/InputFollower.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/RequiredSetting.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootPart.h"
#include "roots/RootWaterHandler.h"
#include "roots/WaterArea.h"
#include "roots/WaterAreaManager.h"
#include "core/FeedbackType.h"

namespace Orvane::Maplewick::Digging {

namespace {
void HideWaterHands(bool firstWater, bool finishWater) {
    CoreFramework::LevelFlow::Current().HideWaterHands(firstWater, finishWater);
}

void StopFollower() {
    if (auto* input = Input::InputController::Current(); input && input->inputFollower)
        input->inputFollower->StopFollower();
}
}  // namespace

using Enums::LiquidType;
using Orvane::Core::StateModule::Core::GameStateManagerBase;
using Orvane::Core::Utility::FunctionDelayUtility;

void RootHead::Configure(const Settings& settings) {
    Engine::RequireSetting(settings.root != nullptr, "RootHead", "its root");
    rootCreator = settings.root;
    sphereCollider = settings.collider;
}

void RootHead::Initialize() {
    if (rootCreator && !_subscribed) {
        rootCreator->Disabled.Add(this, &RootHead::OnRootDisabled);
        _creatorLife = rootCreator->LifeToken();
        _subscribed = true;
    }
    _coinManager = &CoreFramework::ServiceProvider::GetService<CoreFramework::CoinManager>();
}

void RootHead::OnRootDisabled() {
    _isDisabled = true;
    if (_subscribed && !_creatorLife.expired()) rootCreator->Disabled.Remove(this, &RootHead::OnRootDisabled);
    _subscribed = false;
}

void RootHead::OnDestroy() {
    if (_subscribed && !_creatorLife.expired()) rootCreator->Disabled.Remove(this, &RootHead::OnRootDisabled);
    _subscribed = false;
}

void RootHead::Update() {
    if (_isDisabled || !rootCreator || rootCreator->RootParts().empty()) return;
    const Engine::Transform& last = rootCreator->RootParts().back()->GetTransform();
    Engine::Transform& self = GetTransform();
    self.SetPosition(last.Position());
    self.SetRotation(last.Rotation());
}

void RootHead::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& obj = other.GetGameObject();
    if (obj.CompareTag(GameNames::Tags::Liquid)) {
        if (!_isTriggered) TouchLiquid(other);
    } else if (obj.CompareTag(GameNames::Tags::Seed)) {
        other.SetEnabled(false);
        GetSeed(other);
    } else if (obj.CompareTag(GameNames::Tags::Coin)) {
        GetCoin(other);
    } else if (obj.CompareTag(GameNames::Tags::Obstacle)) {
        if (OutcomeDecided()) return;  // one lose per attempt: touching two rocks is one loss
        float x = rootCreator->GetWaterHandler()->rootEffectHandler->MakeCrushEffect() / 3;
        MakeLose(x, 2, "obstacle");
    } else if (obj.CompareTag(GameNames::Tags::Worm)) {
        TouchWorm(other);
    }
}

void RootHead::TouchLiquid(Engine::Collider& col) {
    Engine::GameObject& obj = col.GetGameObject();
    WaterArea* pool = obj.GetComponentInParent<WaterArea>();
    if (!pool) {
        // A content fault: report it and carry on digging.
        Engine::Log::Error(fmt::format("Liquid {} has no WaterArea; the contact is ignored", obj.Name()));
        return;
    }
    // Once the level is lost or finished, neither poison nor finishing water changes that: the
    // first of two contacts in one frame decides.
    if (pool->Kind() != LiquidType::Water && OutcomeDecided()) return;
    obj.SetActive(false);
    float x = rootCreator->GetWaterHandler()->HandleAbsorbing(pool);
    switch (pool->Kind()) {
        case LiquidType::Poison:
            MakeLose(x, 2, "poison");
            break;
        case LiquidType::Water:
            if (CoreFramework::PlayFlags::isTutorial) HideWaterHands(false, true);
            CoreFramework::LevelFlow::Current().Feedback(CoreFramework::FeedbackType::Good);
            if (CoreFramework::PlayFlags::IsHapticOpen()) Engine::Haptics::Success();
            WaterAreaManager::Instance()->Unsubscribe(pool, x / 3);
            break;
        case LiquidType::FinishWater: {
            if (CoreFramework::PlayFlags::isTutorial) HideWaterHands(false, false);
            if (CoreFramework::PlayFlags::IsHapticOpen()) Engine::Haptics::Success();
            WaterAreaManager::Instance()->AbsorbFinishWater(x);
            rootCreator->SetMovementFree(false);
            if (auto* input = Input::InputController::Current()) input->ClearInputs();
            StopFollower();
            RootCreator* root = rootCreator;
            FunctionDelayUtility::CallDelayedFor(
                root, [root] { root->Disable(); }, x);
            break;
        }
    }
}

bool RootHead::OutcomeDecided() const {
    // The state machine lives with the level's scene, so this is the current attempt only.
    auto* state = GameStateManagerBase::CurrentState();
    return _isTriggered || (state && state->DecidesLevel());
}

void RootHead::MakeLose(float camDelay, float uiDelay, const char* reason) {
    if (CoreFramework::PlayFlags::IsHapticOpen()) Engine::Haptics::Failure();
    rootCreator->SetMovementFree(false);
    _isTriggered = true;
    CoreFramework::LevelFlow::Current().Lose(camDelay, uiDelay, reason);
    StopFollower();
}

void RootHead::GetSeed(Engine::Collider& /*col*/) {
    SeedManager* seeds = SeedManager::Instance();
    if (!seeds->isFirstUnlocked && !seeds->IsFirstSeedUnlocked()) {
        seeds->isFirstUnlocked = true;
        seeds->MoveSeedToUI(seeds->_firstSeed);
    } else if (!seeds->isSecondUnlocked && !seeds->IsSecondSeedUnlocked()) {
        seeds->isSecondUnlocked = true;
        seeds->MoveSeedToUI(seeds->_secondSeed);
    } else if (!seeds->isThirdUnlocked && !seeds->IsThirdSeedUnlocked()) {
        seeds->isThirdUnlocked = true;
        seeds->MoveSeedToUI(seeds->_thirdSeed);
    }
}

void RootHead::GetCoin(Engine::Collider& col) {
    Audio::SoundBank::Play(Audio::SoundCue::WormCoin);
    if (CoreFramework::PlayFlags::IsHapticOpen()) Engine::Haptics::LightImpact();
    BonusCoinManager::Instance()->MoveBonusCoinToUI(col);
}

void RootHead::TouchWorm(Engine::Collider& col) {
    Engine::GameObject& worm = col.GetGameObject();
    Audio::SoundBank::Play(Audio::SoundCue::WormCoin);
    if (auto* burst = worm.GetComponentInChildren<Engine::ParticleEffect>(true)) burst->Play();
    for (Engine::Collider* c : worm.GetComponents<Engine::Collider>()) c->SetEnabled(false);
    Engine::Tweens::Scale(worm.GetTransform(), 0.0f, 1).SetEase(Engine::Ease::OutCubic);
    _coinManager->MoveCoinToUI(col);
}

}  // namespace Orvane::Maplewick::Digging
