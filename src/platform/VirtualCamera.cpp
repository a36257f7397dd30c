#include "platform/VirtualCamera.h"

#include "platform/CameraNoise.h"
#include "platform/GameObject.h"

namespace Engine {

void VirtualCamera::SetFollow(Transform* target, Vec3 offset) {
    _follow = target;
    _followLife = target ? target->GetGameObject().LifeToken() : std::weak_ptr<const char>();
    _followOffset = offset;
}

Transform* VirtualCamera::Follow() const { return _follow && !_followLife.expired() ? _follow : nullptr; }

CameraState VirtualCamera::State() const {
    const Transform& t = GetTransform();
    CameraState s;
    Transform* f = Follow();
    s.position = f ? f->Position() + _followOffset : t.Position();
    s.rotation = t.Rotation();
    s.fieldOfView = _fieldOfView;
    auto* noise = GetGameObject().GetComponent<CameraNoise>();
    if (noise && noise->IsActiveAndEnabled()) {
        s.position += s.rotation * noise->PositionOffset();
        s.rotation = s.rotation * Quat(glm::radians(noise->RotationOffset()));
    }
    return s;
}

}  // namespace Engine
