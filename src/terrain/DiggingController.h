#pragma once
// The dug path of one root: the accepted dig points (all of them, and a simplified list), the
// cutter that carves the tunnel as each point is accepted, and the geometric questions the root
// mesh, the camera and the steering input ask about the path.
#include <memory>
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/Types.h"

class CircleClipper;
class RuntimeCircleClipper;

namespace Orvane::Maplewick {
class RootCreator;
}

namespace Orvane::Maplewick::Digging {

class DiggingController : public Engine::Component {
public:
    explicit DiggingController(CoreFramework::LevelContext& level) : _level(level) {}

    /// The root this path belongs to; the root creator names itself here when it starts.
    RootCreator* rootCreator = nullptr;
    /// Content references kept with the controller; the controller itself reads neither.
    RuntimeCircleClipper* runtimeCircleClipper = nullptr;
    Engine::Transform* diggingArea = nullptr;
    std::vector<Engine::Vec3> totalClipPoints;
    std::vector<Engine::Vec3> simplifiedClipPoints;
    /// This root may still be steered; switched through the root creator.
    bool isMovementFree = true;
    float maxValidAngle = 150;

    /// Where one root's path starts and how densely it is kept.
    struct Settings {
        /// Seeds both point lists and gives the drawing plane (its z); null: the controller's
        /// own object.
        Engine::Transform* rootStartPoint = nullptr;
        /// A point closer than this to the last simplified point is ignored.
        float digPointMinDistance = 0.3f;
        /// Spacing of the simplified dig point list.
        float simplificationDistance = 0.1f;
    };
    /// Takes the path's settings; call once, before the first frame.
    void Configure(const Settings& settings) {
        rootStartPoint = settings.rootStartPoint;
        minDistanceBetweenPoints = settings.digPointMinDistance;
        simplificationDistance = settings.simplificationDistance;
    }
    /// Where the root starts, or null when it starts at the controller's own object.
    Engine::Transform* RootStartPoint() const { return rootStartPoint; }

    Engine::Vec3 LastDigPoint() const;
    Engine::Vec3 SecondLastDigPoint() const;
    /// The fifth point from the end (the last while there are fewer than five).
    Engine::Vec3 ClipperPoint() const;
    Engine::Vec3 LastDigPointZOffsetted() const { return LastDigPoint() + _zOffset; }
    Engine::Vec3 SecondLastDigPointZOffsetted() const { return SecondLastDigPoint() + _zOffset; }
    /// Unit vector from the second-last to the last point; zero while they coincide.
    Engine::Vec3 CurrentRootDirection() const;
    Engine::Vec3 ZOffset() const { return _zOffset; }

    /// Offers a dig point in world x, y. Accepted when at least minDistanceBetweenPoints from the
    /// last point; an accepted point is cut out of the ground at once. Points that are not
    /// finite are ignored.
    void AddDigPoint(Engine::Vec2 point);
    /// Both lists hold just the start point.
    void Initialize();

    /// False when this root may not move, another controller is being steered, a rock lies
    /// between the second-last point and `point`, or `point` is too far from the path.
    bool IsValid(Engine::Vec3 point) const;
    /// A thin sphere cast from the second-last point toward `point` meets the rock layer.
    bool HasObstacleAhead(Engine::Vec3 point) const;
    /// `point` is nearer the last accepted point than the selected distance limit.
    bool IsDistanceValid(Engine::Vec3 point) const;
    /// A ray from `point` along +z meets the dig area's layer within 10 units.
    bool IsHitDigArea(Engine::Vec3 point) const;
    /// Re-cuts at ClipperPoint every 0.05 s, for as long as it runs.
    Engine::Routine ClipRoutine();

    CircleClipper* Clipper() const { return _circleClipper; }

    void Start() override;

private:
    CoreFramework::LevelContext& _level;
    Engine::Vec3 StartPosition() const;

    Engine::Transform* rootStartPoint = nullptr;
    float simplificationDistance = 0.1f;
    float minDistanceBetweenPoints = 0.3f;

    CircleClipper* _circleClipper = nullptr;
    Engine::Vec3 _zOffset{0, 0, 0};
    float _maxDistanceBetweenPoints = 1;
};

}  // namespace Orvane::Maplewick::Digging
