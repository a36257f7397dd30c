/*
 * Turns a root tip's touch into progress, a loss or the end of digging. Start fetches the liquid's
 * material and lists the pool with the manager, and OnDestroy takes it off the list. In between,
 * Meet starts the absorption through the root's water handler and times what follows by the
 * duration it gets back. Height and DecreaseHeight read and animate the level in that same
 * material.
 */
#include "roots/WaterArea.h"
#include "core/GameNames.h"

#include "core/FeedbackType.h"
#include "core/FunctionDelayUtility.h"
#include "core/LevelFlow.h"
#include "core/StoredSettings.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Haptics.h"
#include "platform/MeshRenderer.h"
#include "roots/InputController.h"
#include "roots/RootCreator.h"
#include "roots/RootHead.h"
#include "roots/RootWaterHandler.h"
#include "platform/Tweens.h"
#include "roots/WaterAreaManager.h"

void WaterArea::Start() {
    if (meshRenderer) _waterMat = &meshRenderer->GetMaterial();
    if (auto* manager = _level.pools.Get()) manager->Subscribe(this);
}

void WaterArea::OnDestroy() {
    // A pool removed with its scene must not stay listed in a manager that outlives it.
    if (auto* manager = _level.pools.Get()) manager->Unsubscribe(this, 0);
}

void WaterArea::Meet(Orvane::Maplewick::Digging::RootHead& tip, Engine::Collider& contact) {
    using Orvane::Maplewick::Enums::LiquidType;
    if (tip.IsTriggered()) return;
    // Once the level is lost or finished, neither poison nor finishing water changes that: the
    // first of two contacts in one frame decides.
    if (liquidType != LiquidType::Water && tip.OutcomeDecided()) return;
    // Goes off before the drink starts, so this collider cannot set off a second one.
    contact.GetGameObject().SetActive(false);
    Orvane::Maplewick::RootCreator* root = tip.GetRootCreator();
    // Seconds the absorption takes; at 2.4 the finishing-water case disables the root 2.4 s from
    // now.
    const float x = root->GetWaterHandler()->HandleAbsorbing(this);
    switch (liquidType) {
        case LiquidType::Poison:
            tip.MakeLose(x, 2, "poison");
            break;
        case LiquidType::Water:
            if (_level.flags.isTutorial) _level.Flow().HideWaterHands(false, true);
            _level.Flow().Feedback(CoreFramework::FeedbackType::Good);
            if (CoreFramework::StoredSettings::IsHapticOpen()) Engine::Haptics::Success();
            _level.pools->Unsubscribe(this, x / 3);
            break;
        case LiquidType::FinishWater:
            if (_level.flags.isTutorial) _level.Flow().HideWaterHands(false, false);
            if (CoreFramework::StoredSettings::IsHapticOpen()) Engine::Haptics::Success();
            _level.pools->AbsorbFinishWater(x);
            // Steering stops at once, but the root stays enabled until the absorption has run its
            // x seconds.
            root->SetMovementFree(false);
            if (auto* input = _level.steering.Get()) input->ClearInputs();
            _level.Flow().StopFollower();
            Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
                root, [root] { root->Disable(); }, x);
            break;
    }
}

float WaterArea::Height() const {
    return _waterMat ? _waterMat->GetFloat(Orvane::Maplewick::GameNames::MaterialProperties::Height) : 0.0f;
}

// endValue is the level to reach, not an amount to take off: 0.5 brings a full pool down to half.
void WaterArea::DecreaseHeight(float endValue, float ratio) {
    if (!_waterMat) return;
    // The tween outlives this call, so its lambdas hold the material, not this pool, and it gets
    // the life token of the renderer the material came from.
    Engine::Material* m = _waterMat;
    Engine::Tweens::Float([m] { return m->GetFloat(Orvane::Maplewick::GameNames::MaterialProperties::Height); },
                          [m](float v) { m->SetFloat(Orvane::Maplewick::GameNames::MaterialProperties::Height, v); },
                          endValue, ratio, meshRenderer->LifeToken());
}
