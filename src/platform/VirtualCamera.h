#pragma once
// A virtual camera of the camera rig: a pose (its own transform, or a followed target plus an
// offset), a field of view and an integer priority. The brain on the rendering camera shows the
// active one of highest priority.
#include <memory>

#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

class Transform;

/// What a virtual camera (or a blend of two) asks the rendering camera to be.
struct CameraState {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

class VirtualCamera : public Component {
public:
    int Priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// Sit at `target`'s world position plus `offset` (nullptr: use this object's own pose).
    void SetFollow(Transform* target, Vec3 offset);
    Transform* Follow() const;

    /// The pose now, with the shake of a noise stage on the same object when it has one.
    CameraState State() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    float _fieldOfView = 60;
    Transform* _follow = nullptr;
    std::weak_ptr<const char> _followLife;
    Vec3 _followOffset{0, 0, 0};
};

}  // namespace Engine
