#pragma once
// The hub of one root: turns the dig points its digging controller accepts into a chain of
// segments spaced along the path, re-tapers the chain after every handled point, and owns the
// root's Disabled event. The newest segment is the tip that the root tip rides on.
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/KeyedCurve.h"
#include "platform/ParticleEffect.h"
#include "platform/Template.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::Digging {
class DiggingController;
class RootHead;
}  // namespace Orvane::Maplewick::Digging

namespace Orvane::Maplewick {

class RootPart;
class RootWaterHandler;

class RootCreator : public Engine::Component {
public:
    explicit RootCreator(CoreFramework::LevelContext& level) : _level(level) {}
    /// The level this root grows in.
    CoreFramework::LevelContext& Level() const { return _level; }

    using RootEvents = Engine::Event<>;

    /// What a level sets for one root. The names follow the level file's root entry.
    struct Settings {
        /// Segment templates; one is drawn at random for every new segment. Empty: a bare segment.
        std::vector<Engine::Template> segmentTemplates;
        /// The source of this root's dig points; null: a root laid out whole that never grows.
        Digging::DiggingController* digging = nullptr;
        /// The root's water handler, reached through the creator by the root tip; a root that
        /// never meets a pool may do without.
        RootWaterHandler* water = nullptr;
        /// Thickness profile, evaluated from 0 (tip) through 1 to 2 (oldest segment).
        Engine::KeyedCurve thickness;
        /// Gap above which a new dig point is filled with several segments.
        float segmentGap = 0.22f;
        /// Spacing of the segments that fill a gap.
        float segmentSpacing = 0.11f;
        /// Segments needed between two haptic pulses.
        int vibrationSegments = 20;
        /// The highlight shown on this root while the player chooses between roots; may be null.
        Engine::ParticleEffect* selectorParticle = nullptr;
        /// Segments already in place when the level starts, oldest first.
        std::vector<RootPart*> placedParts;
    };
    /// Takes the root's settings; call once, right after adding the component and before its
    /// first frame.
    void Configure(Settings settings);

    RootEvents Disabled;

    /// Marks the root completed and sets whether its digging controller may still move.
    void SetMovementFree(bool isFree);
    /// Raises Disabled when it has subscribers.
    void Disable();
    void SignalDisabled() { Disable(); }
    /// Places the segments leading from the second-newest dig point toward `point`.
    void FillToPoint(Engine::Vec3 point, float delay);
    /// Drops a segment that is going away from the chain; the others keep their order.
    void ForgetPart(const RootPart* part);
    /// Starts counting toward the next haptic pulse afresh (the player let go of this root).
    void ResetVibrationCounter() { vibrationCounter = 0; }

    /// Curve time of segment `index` (0 = oldest) in a root of `n` segments: the newest
    /// min(30, n / 3) segments taper from 0 at the tip, the body runs from 2 (oldest) toward 1.
    static float GrowthTime(int index, int n);
    /// Rotation whose forward (+z) axis points along `direction`, world up as the up hint;
    /// identity for a zero direction.
    static Engine::Quat LookRotation(Engine::Vec3 direction);

    Digging::DiggingController* GetDiggingController() const { return diggingManager; }
    RootWaterHandler* GetWaterHandler() const { return rootWaterHandler; }
    /// Every segment, oldest first; the last one is the tip.
    const std::vector<RootPart*>& RootParts() const { return rootParts; }
    /// The root tip among the creator's descendants, found when the creator starts.
    Digging::RootHead* GetRootHead() const { return rootHead; }
    Engine::ParticleEffect* SelectorParticle() const { return rootSelectorParticle; }
    /// Distance from the tip beyond which a segment counts as out of reach.
    float ChangeLayerDistanceForParts() const { return changeLayerDistanceForParts; }
    bool IsRootCompleted() const { return isRootCompleted; }
    /// Segments created since the last haptic pulse.
    int VibrationCounter() const { return vibrationCounter; }
    int LastIndex() const { return _lastIndex; }
    float VibrationTimer() const { return _vibrationTimer; }

    void Start() override;
    void Update() override;

private:
    CoreFramework::LevelContext& _level;
    void AddRootPart(Engine::Vec3 position, Engine::Vec3 direction, float delay);
    void SetGrowth();

    std::vector<Engine::Template> rootTemplates;
    Digging::DiggingController* diggingManager = nullptr;
    RootWaterHandler* rootWaterHandler = nullptr;
    std::vector<RootPart*> rootParts;
    Engine::KeyedCurve animationCurve;
    float MaxDistance = 0.22f;
    float minDistance = 0.11f;
    bool isRootCompleted = false;
    float changeLayerDistanceForParts = 0.2f;
    Digging::RootHead* rootHead = nullptr;
    Engine::ParticleEffect* rootSelectorParticle = nullptr;
    int vibrationCounter = 0;
    int maxVibrationCounter = 20;

    int _startRootCount = 0;
    int _lastIndex = 0;
    double _startTime = 0;
    float _vibrationTimer = 0;
};

}  // namespace Orvane::Maplewick
