#include "roots/RootPart.h"

#include <algorithm>

#include "core/FunctionDelayUtility.h"
#include "game/GameManager.h"
#include "platform/GameTime.h"
#include "roots/RootCreator.h"

namespace Orvane::Maplewick {

using GameManagement::GameManager;

Engine::Vec3 RootPart::GrowTarget(Engine::Vec3 maxScale, float crossRatio, float lengthRatio) {
    const Engine::Vec3 base(0.2f);
    return {base.x + (maxScale.x - base.x) * crossRatio, base.y + (maxScale.y - base.y) * crossRatio,
            base.z + (maxScale.z - base.z) * lengthRatio};
}

void RootPart::Init(Engine::Vec3 position, RootCreator* rootCreator) {
    GetTransform().SetPosition(position);
    _isSpawned = true;
    _rootCreator = rootCreator;
    if (_rootCreator) _creatorLife = _rootCreator->LifeToken();
    _initTime = Engine::GameTime::Time();
    if (_rootCreator) {
        _rootCreator->Disabled.Add(this, &RootPart::OnRootDisabled);
        StartRoutine(DistanceWatch());
    }
}

void RootPart::Update() {
    if (_isGrowed || !_isSpawned) return;
    if (isRotten) {
        Grow(_growRaito);
        return;
    }
    Grow(GrowthRatio);
    if (GrowthRatio > 2) _isGrowed = true;
}

void RootPart::Grow(float ratio) {
    _targetScale = GrowTarget(maxScale, ratio, GrowthRatio);
    const float t = std::min(1.0f, Engine::GameTime::DeltaTime() * 20.0f);
    Engine::Transform& tr = GetTransform();
    tr.SetLocalScale(glm::mix(tr.LocalScale(), _targetScale, t));
}

void RootPart::MakePoison(float scaleStrength, float /*duration*/) {
    isRotten = true;
    _growRaito = std::min(GrowthRatio * scaleStrength, 0.2f);
}

void RootPart::OnGotOutOfDistance() {
    if (GameManager::WillCollapse()) _hasGotOutOfDistance = true;
}

Engine::Routine RootPart::DistanceWatch() {
    _watching = true;
    while (true) {
        co_await Engine::WaitSeconds(0.02);
        if (!_rootCreator || _rootCreator->rootParts.empty()) continue;
        const RootPart* newest = _rootCreator->rootParts.back();
        const float d = glm::distance(GetTransform().Position(), newest->GetTransform().Position());
        if (d > _rootCreator->changeLayerDistanceForParts) {
            OnGotOutOfDistance();
            break;
        }
    }
    _watching = false;
}

void RootPart::OnDestroy() {
    RootCreator* creator = (_rootCreator && !_creatorLife.expired())
                               ? _rootCreator
                               : GetGameObject().GetComponentInParent<RootCreator>();
    if (!creator) return;
    creator->Disabled.Remove(this, &RootPart::OnRootDisabled);
    auto& parts = creator->rootParts;
    parts.erase(std::remove(parts.begin(), parts.end(), this), parts.end());
}

void RootPart::OnRootDisabled() {
    if (_rootCreator) _rootCreator->Disabled.Remove(this, &RootPart::OnRootDisabled);
    std::weak_ptr<const char> life = LifeToken();
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayed([this, life] {
        if (life.expired()) return;
        SetEnabled(false);
        if (waterAbsorbingParticle) waterAbsorbingParticle->SetActive(false);
        if (poisonAbsorbingParticle) poisonAbsorbingParticle->SetActive(false);
    }, 3.0f);
}

}  // namespace Orvane::Maplewick
