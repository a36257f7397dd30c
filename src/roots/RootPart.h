#pragma once
// One segment of a root. Once its creator initialises it, it eases from a fifth of full size
// toward the thickness target the creator assigns, reacts to the effects that travel along the
// root (absorbing flash, poison, crash shake, side branches), watches its distance to the root's
// tip and winds down three seconds after its root has finished.
#include <memory>
#include "core/GameNames.h"
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/Routine.h"
#include "platform/Types.h"
#include "roots/LiquidType.h"

namespace Orvane::Maplewick {

class RootCreator;
class RootPartBranchHandler;

class RootPart : public Engine::Component {
public:
    static constexpr const char* kColorProperty = GameNames::MaterialProperties::BaseColor;

    /// Target ratio written by the creator: 0 thinnest, 1 full size, above 1 thicker and longer.
    /// Change it through SetGrowthRatio: a segment that has reached its size sleeps until then.
    float GrowthRatio = 0;
    /// Sets the target ratio and, when it changed, wakes the segment to grow toward it.
    void SetGrowthRatio(float ratio);
    Engine::MeshRenderer* meshRenderer = nullptr;
    Engine::Color absorbEffectColor;
    Engine::Color poisonEffectColor;
    /// A rotten segment keeps a thin cross-section for the rest of its life.
    bool isRotten = false;
    RootPartBranchHandler* rootPartBranchHandler = nullptr;
    /// The visual node that shakes in a crash.
    Engine::Transform* graphicsObject = nullptr;
    Engine::ParticleEffect* waterAbsorbingParticle = nullptr;
    Engine::ParticleEffect* poisonAbsorbingParticle = nullptr;
    /// Local scale at ratio 1.
    Engine::Vec3 maxScale{1, 1, 1};

    bool HasGotOutOfDistance() const { return _hasGotOutOfDistance; }
    void SetHasGotOutOfDistance(bool v) { _hasGotOutOfDistance = v; }

    /// Places the segment, remembers its root and starts growth and the distance watch. The
    /// creator calls it once, through a delayed call.
    void Init(Engine::Vec3 position, RootCreator* rootCreator);
    /// Punch in scale, a colour flash and, for water or poison, a particle burst.
    void MakeAbsorbEffect(float growStrength, Engine::Color color, Enums::LiquidType liquidType);
    /// Poison colour for good, and a cross-section ratio of min(GrowthRatio x strength, 0.2).
    void MakePoison(float scaleStrength, float duration);
    /// Shakes the graphics node in position and rotation.
    void MakeCrash(float strength);
    /// Pops out a side branch after `delay` seconds.
    void CreateRandomBranch(float delay);
    /// Tweens this segment's own colour.
    void DoColor(Engine::Color color, float duration);
    void OnGotOutOfDistance();
    void DisableInteraction() {}

    /// The colour of this segment's own material (white without a renderer).
    Engine::Color CurrentColor() const;
    Engine::Color DefaultColor() const { return _defaultColor; }
    bool IsSpawned() const { return _isSpawned; }
    bool IsGrowed() const { return _isGrowed; }
    float GrowRatioOfRotten() const { return _growRaito; }
    Engine::Vec3 TargetScale() const { return _targetScale; }
    RootCreator* Creator() const { return _rootCreator; }
    /// True while the distance watch routine runs.
    bool IsWatchingDistance() const { return _watching; }

    /// The scale a segment eases toward: cross-section from `crossRatio`, length from
    /// `lengthRatio`, both measured from a fifth of unit scale and not clamped.
    static Engine::Vec3 GrowTarget(Engine::Vec3 maxScale, float crossRatio, float lengthRatio);

    void Awake() override;
    void Start() override;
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
    Engine::Color _defaultColor;
    float _growRaito = 0;
    Engine::Material* _material = nullptr;
    RootCreator* _rootCreator = nullptr;
    std::weak_ptr<const char> _creatorLife;
    double _initTime = 0;
};

/// The hidden side branches of one segment.
class RootPartBranchHandler : public Engine::Component {
public:
    std::vector<Engine::GameObject*> branches;

    /// Shows a random branch beside the segment, growing from nothing over up to 2 seconds.
    void CreateRandomBranch();
};

}  // namespace Orvane::Maplewick
