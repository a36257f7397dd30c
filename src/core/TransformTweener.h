#pragma once
// Moves and turns its own object towards a target pose or node over a given time, one frame at a
// time, by linear interpolation (normalised for rotations), without the tweening facility. The
// last step applied is the last one whose elapsed time was still below the tween time, so the
// target pose itself is never quite reached.
#include "core/Space.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Types.h"

namespace Engine {
class Transform;
}

namespace CoreFramework {

class TransformTweener : public Engine::Component {
public:
    /// Towards a node: its local position and its world rotation, set in world space. A running
    /// tween stops first; the new one starts from the pose reached so far.
    void MakeTween(Engine::Transform* targetTransform, float tweenTime);
    /// Towards a pose given in `space`.
    void MakeTween(Engine::Vec3 position, Engine::Quat rotation, float tweenTime, Space space);
    void StopIfTweening();
    bool IsTweening() const { return _tweening; }

    void TweenInFrameWorld(Engine::Vec3 startPos, Engine::Quat startRot, Engine::Vec3 targetPos,
                           Engine::Quat targetRotation, float ratio);
    void TweenInFrameWorld(Engine::Vec3 startPos, Engine::Quat startRot, const Engine::Transform& targetTransform,
                           float ratio);
    void TweenInFrameLocal(Engine::Vec3 startPos, Engine::Quat startRot, Engine::Vec3 targetPos,
                           Engine::Quat targetRotation, float ratio);
    void TweenInFrameLocal(Engine::Vec3 startPos, Engine::Quat startRot, const Engine::Transform& targetTransform,
                           float ratio);

private:
    Engine::Routine NodeTween(Engine::Transform* targetTransform, float tweenTime, unsigned serial);
    Engine::Routine PoseTween(Engine::Vec3 position, Engine::Quat rotation, float tweenTime, Space space,
                              unsigned serial);
    void Begin(Engine::Routine routine);
    void Finished(unsigned serial);

    Engine::RoutineHandle _currentRoutine;
    bool _tweening = false;
    unsigned _serial = 0;  // tells a finishing routine whether it is still the current one
};

}  // namespace CoreFramework
