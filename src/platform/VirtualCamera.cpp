/*
 * Works out the pose a virtual camera asks for, and keeps the camera in ComponentRegistry only
 * while it is enabled. State starts from the followed target or its own transform, then adds
 * noise.
 */
#include "platform/VirtualCamera.h"

#include "platform/CameraNoise.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace Engine {

void VirtualCamera::OnEnable() {
    ComponentRegistry<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() {
    ComponentRegistry<VirtualCamera>::Remove(this);
}

void VirtualCamera::SetFollow(Transform* target, Vec3 offset) {
    _follow = target;
    _followLife = target ? target->GetGameObject().LifeToken() : std::weak_ptr<const char>();
    _followOffset = offset;
}

Transform* VirtualCamera::Follow() const {
    // A destroyed target counts as none, so State falls back to the camera's own position.
    return _follow && !_followLife.expired() ? _follow : nullptr;
}

CameraState VirtualCamera::State() const {
    const Transform& t = GetTransform();
    CameraState s;
    Transform* f = Follow();
    s.position = f ? f->Position() + _followOffset : t.Position();
    s.rotation = t.Rotation();
    s.fieldOfView = _fieldOfView;
    auto* noise = GetGameObject().GetComponent<CameraNoise>();
    if (noise && noise->IsActiveAndEnabled()) {
        // The offset is in camera axes, so it must use the rotation before the shake changes it.
        s.position += s.rotation * noise->PositionOffset();
        s.rotation = s.rotation * Quat(glm::radians(noise->RotationOffset()));
    }
    return s;
}

}  // namespace Engine
