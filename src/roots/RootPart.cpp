/*
 * Drives a segment's size, colour and end of life. Init starts growth, Update eases the scale
 * through Grow, and the component sleeps once nothing changes, so code that alters the target or
 * the scale has to call WakeUpdate. The effects are tweens and delayed calls laid over that
 * growth. The creator is held as a plain pointer paired with a life token, and the token is
 * checked before the pointer is used after Init.
 */
#include "roots/RootPart.h"

#include <algorithm>

#include "core/util/CollectionHelper.h"
#include "core/FunctionDelayUtility.h"
#include "platform/GameTime.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "roots/RootCreator.h"

namespace Orvane::Maplewick {

using Orvane::Core::Utility::FunctionDelayUtility;

Engine::Vec3 RootPart::GrowTarget(Engine::Vec3 maxScale, float crossRatio, float lengthRatio) {
    const Engine::Vec3 base(0.2f);
    // With a maxScale of 1, ratio 0 gives 0.2, ratio 0.5 gives 0.2 + 0.8 x 0.5 = 0.6, and ratio 2
    // gives 1.8.
    return {base.x + (maxScale.x - base.x) * crossRatio, base.y + (maxScale.y - base.y) * crossRatio,
            base.z + (maxScale.z - base.z) * lengthRatio};
}

void RootPart::Awake() {
    // Fetched here because Start already reads the colour through it.
    if (meshRenderer) _material = &meshRenderer->GetMaterial();
}

void RootPart::Start() {
    _defaultColor = CurrentColor();
}

Engine::Color RootPart::CurrentColor() const {
    return _material ? _material->GetColor(kColorProperty) : Engine::Color{};
}

void RootPart::Init(Engine::Vec3 position, RootCreator* rootCreator) {
    GetTransform().SetPosition(position);
    _isSpawned = true;
    WakeUpdate();
    _rootCreator = rootCreator;
    _initTime = Engine::GameTime::Time();
    if (_rootCreator) {
        _creatorLife = _rootCreator->LifeToken();
        _rootCreator->Disabled.Add(this, &RootPart::OnRootDisabled);
        StartRoutine(DistanceWatch());
    }
}

void RootPart::SetGrowthRatio(float ratio) {
    if (ratio == GrowthRatio) return;
    GrowthRatio = ratio;
    WakeUpdate();
}

void RootPart::Update() {
    if (_isGrowed || !_isSpawned) {
        SleepUpdate();  // woken by Init; a fully grown one for good
        return;
    }
    // Rot replaces the cross-section ratio only; Grow still takes the length from GrowthRatio.
    if (isRotten) {
        Grow(_growRaito);
        return;
    }
    Grow(GrowthRatio);
    if (GrowthRatio > 2) _isGrowed = true;
}

void RootPart::Grow(float ratio) {
    _targetScale = GrowTarget(maxScale, ratio, GrowthRatio);
    // At 60 frames a second this closes a third of the gap per frame; a frame of 0.05 s or longer
    // lands on the target, and the cap prevents overshooting it.
    const float t = std::min(1.0f, Engine::GameTime::DeltaTime() * 20.0f);
    Engine::Transform& tr = GetTransform();
    const Engine::Vec3 scale = glm::mix(tr.LocalScale(), _targetScale, t);
    if (scale != tr.LocalScale()) {
        tr.SetLocalScale(scale);
    } else {
        // At its size: it leaves the frame (and its transform, and what watches it, alone) until
        // its ratio, its rot or a punch changes what it grows toward.
        SleepUpdate();
    }
}

void RootPart::DoColor(Engine::Color color, float duration) {
    if (!_material) return;
    Engine::Material* m = _material;
    Engine::Tweens::Color([m] { return m->GetColor(kColorProperty); },
                          [m](Engine::Color c) { m->SetColor(kColorProperty, c); }, color, duration, LifeToken());
}

void RootPart::MakeAbsorbEffect(float growStrength, Engine::Color color, Enums::LiquidType liquidType) {
    Engine::Transform& tr = GetTransform();
    Engine::Tweens::PunchScale(tr, tr.LocalScale() * growStrength, 0.2f, 0, 1);
    WakeUpdate();  // it eases back toward its size while the punch plays
    DoColor(color, 0.1f);
    if (liquidType == Enums::LiquidType::Poison && poisonAbsorbingParticle) poisonAbsorbingParticle->Play();
    if (liquidType == Enums::LiquidType::Water && waterAbsorbingParticle) waterAbsorbingParticle->Play();
    // The resting colour is used, not the current one, which could be the tint of a flash still
    // playing. Fading in and back takes 0.1 s each, matching the 0.2 s punch.
    const Engine::Color back = _defaultColor;
    FunctionDelayUtility::CallDelayedFor(
        this, [this, back] { DoColor(back, 0.1f); }, 0.1f);
}

void RootPart::MakePoison(float scaleStrength, float duration) {
    // Replaced first, so that absorb flashes started from now on return to the poison colour.
    _defaultColor = poisonEffectColor;
    DoColor(poisonEffectColor, duration);
    isRotten = true;
    // At strength 0.4 a ratio of 1 gives 0.4 and is capped to 0.2, while a ratio of 0.3 gives
    // 0.12.
    _growRaito = std::min(GrowthRatio * scaleStrength, 0.2f);
    WakeUpdate();
}

void RootPart::MakeCrash(float strength) {
    if (!graphicsObject) return;
    // The shake moves the graphics node, not the segment's own transform, which the root tip
    // follows and DistanceWatch measures.
    Engine::Tweens::ShakePosition(*graphicsObject, 0.05f, Engine::Vec3(strength), 10, 90, true);
    Engine::Tweens::ShakeRotation(*graphicsObject, 0.1f, Engine::Vec3(strength), 10, 90, true);
}

void RootPart::CreateRandomBranch(float delay) {
    FunctionDelayUtility::CallDelayedFor(
        this,
        [this] {
            if (rootPartBranchHandler) rootPartBranchHandler->CreateRandomBranch();
        },
        delay);
}

void RootPart::OnGotOutOfDistance() {
    // A bonus level's roots never collapse; a part without its root counts as a normal level's.
    if (_creatorLife.expired() || _rootCreator->Level().flags.willCollapse) _hasGotOutOfDistance = true;
}

Engine::Routine RootPart::DistanceWatch() {
    _watching = true;
    while (true) {
        // Waiting comes first in the loop, so the continue below cannot spin without giving up
        // control. While this segment is itself the newest, the distance is 0 and the watch goes
        // on.
        co_await Engine::WaitSeconds(0.02);
        if (_creatorLife.expired() || _rootCreator->RootParts().empty()) continue;
        const RootPart* newest = _rootCreator->RootParts().back();
        const float d = glm::distance(GetTransform().Position(), newest->GetTransform().Position());
        if (d > _rootCreator->ChangeLayerDistanceForParts()) {
            OnGotOutOfDistance();
            break;
        }
    }
    _watching = false;
}

void RootPart::OnRootDisabled() {
    if (!_creatorLife.expired()) _rootCreator->Disabled.Remove(this, &RootPart::OnRootDisabled);
    FunctionDelayUtility::CallDelayedFor(
        this,
        [this] {
            SetEnabled(false);
            if (waterAbsorbingParticle) waterAbsorbingParticle->GetGameObject().SetActive(false);
            if (poisonAbsorbingParticle) poisonAbsorbingParticle->GetGameObject().SetActive(false);
        },
        3.0f);
}

void RootPart::OnDestroy() {
    // A segment that was never initialised has no stored creator, so its root is looked up among
    // the parents.
    RootCreator* creator =
        (_rootCreator && !_creatorLife.expired()) ? _rootCreator : GetGameObject().GetComponentInParent<RootCreator>();
    // A root torn down as a whole needs no bookkeeping per segment.
    if (!creator || creator->GetGameObject().IsDestroyRequested()) return;
    // This can follow the removal in OnRootDisabled, so Remove has to accept a handler that is
    // already gone.
    creator->Disabled.Remove(this, &RootPart::OnRootDisabled);
    // The list must not keep a destroyed segment: the waves, the tip and the distance watches
    // dereference its entries.
    creator->ForgetPart(this);
}

void RootPartBranchHandler::CreateRandomBranch() {
    const float d = Engine::Random::Value();
    if (branches.empty()) return;
    Engine::GameObject* branch = CoreFramework::CollectionHelper::GetRandomItem(branches);
    if (!branch) return;
    branch->SetActive(true);
    // Moved up to the segment's parent, so the segment's later growth and punches do not scale the
    // branch. The end scale is read after the move, as local scale is relative to the new parent.
    branch->GetTransform().SetParent(GetTransform().Parent(), true);
    const Engine::Vec3 end = branch->GetTransform().LocalScale();
    branch->GetTransform().SetLocalScale(Engine::Vec3(0));
    // The random value sets the pace: 0.5 makes the branch grow for 1 s.
    Engine::Tweens::Scale(branch->GetTransform(), end, 2 * d);
}

}  // namespace Orvane::Maplewick
