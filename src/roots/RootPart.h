#pragma once
// One segment of a root. It starts as a thin stub once its creator initialises it, eases toward
// the thickness target the creator assigns, watches its distance to the root's tip and winds
// down three seconds after its root has finished.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Types.h"

namespace Orvane::Maplewick {

class RootCreator;

class RootPart : public Engine::Component {
public:
    /// Target ratio written by the creator: 0 stub, 1 full size, above 1 thicker and longer.
    float GrowthRatio = 0;
    Engine::Color absorbEffectColor;
    Engine::Color poisonEffectColor;
    /// A rotten segment keeps a thin cross-section for the rest of its life.
    bool isRotten = false;
    /// Scene objects of the bursts played when water or poison is absorbed.
    Engine::GameObject* waterAbsorbingParticle = nullptr;
    Engine::GameObject* poisonAbsorbingParticle = nullptr;
    /// Local scale at ratio 1.
    Engine::Vec3 maxScale{1, 1, 1};

    bool HasGotOutOfDistance() const { return _hasGotOutOfDistance; }
    void SetHasGotOutOfDistance(bool v) { _hasGotOutOfDistance = v; }

    /// Places the segment, remembers its root and starts growth and the distance watch. The
    /// creator calls it once, through a delayed call.
    void Init(Engine::Vec3 position, RootCreator* rootCreator);
    /// Thins the segment for good: the cross-section ratio becomes min(GrowthRatio x strength, 0.2).
    void MakePoison(float scaleStrength, float duration);
    void OnGotOutOfDistance();
    void DisableInteraction() {}

    bool IsSpawned() const { return _isSpawned; }
    bool IsGrowed() const { return _isGrowed; }
    float GrowRatioOfRotten() const { return _growRaito; }
    Engine::Vec3 TargetScale() const { return _targetScale; }
    RootCreator* Creator() const { return _rootCreator; }
    /// True while the distance watch routine runs.
    bool IsWatchingDistance() const { return _watching; }

    /// The scale a segment eases toward: cross-section from `crossRatio`, length from `lengthRatio`,
    /// both measured from a fifth of unit scale and not clamped.
    static Engine::Vec3 GrowTarget(Engine::Vec3 maxScale, float crossRatio, float lengthRatio);

    void Update() override;
    /// A segment destroyed before its root leaves the root's list and event.
    void OnDestroy() override;

private:
    void Grow(float ratio);
    void OnRootDisabled();
    Engine::Routine DistanceWatch();

    bool _hasGotOutOfDistance = false;
    bool _isGrowed = false;
    bool _isSpawned = false;
    bool _watching = false;
    Engine::Vec3 _targetScale{0, 0, 0};
    float _growRaito = 0;
    RootCreator* _rootCreator = nullptr;
    std::weak_ptr<const char> _creatorLife;
    double _initTime = 0;
};

}  // namespace Orvane::Maplewick
