/*
 * Picks a virtual camera each frame and writes its state, or a blend toward it, into the transform
 * and Camera of the brain's object. CameraRigSystem::LateUpdate runs UpdateRig on the live brains;
 * UpdateRig chooses, starts or advances a blend, and hands the result to Apply. Apply also keeps
 * it in _output, the start point of the next blend, so a switch in mid-blend carries on from the
 * view last shown.
 */
#include "platform/CameraBrain.h"

#include <algorithm>
#include <limits>

#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Engine {

void CameraBrain::OnEnable() {
    ComponentRegistry<CameraBrain>::Add(this);
    Runtime::System<CameraRigSystem>();
}

void CameraBrain::OnDisable() {
    ComponentRegistry<CameraBrain>::Remove(this);
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    // _active is a raw pointer, so the life token decides whether it may still be used.
    return _activeLife.expired() ? nullptr : _active;
}

float CameraBrain::BlendProgress() const {
    if (!_blending || _blendDuration <= 0) return 1.0f;
    return std::clamp(_blendElapsed / _blendDuration, 0.0f, 1.0f);
}

float CameraBrain::EaseInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void CameraBrain::Apply(const CameraState& s) {
    _output = s;
    _hasOutput = true;
    GetTransform().SetPosition(s.position);
    GetTransform().SetRotation(s.rotation);
    if (auto* cam = GetGameObject().GetComponent<Camera>()) cam->SetFieldOfView(s.fieldOfView);
}

void CameraBrain::UpdateRig(float dt) {
    VirtualCamera* best = nullptr;
    int bestPriority = std::numeric_limits<int>::min();
    for (VirtualCamera* v : ComponentRegistry<VirtualCamera>::Live()) {
        // The !best test lets a camera whose priority is the lowest int still be chosen.
        if (!best || v->Priority() > bestPriority) {
            best = v;
            bestPriority = v->Priority();
        }
    }
    // With no live camera the view stays as it was and a running blend does not advance.
    if (!best) return;

    VirtualCamera* current = ActiveVirtualCamera();
    if (best != current) {
        // Before the first Apply, _output holds no real view to blend from, so the first camera
        // cuts in.
        bool first = !_hasOutput;
        _active = best;
        _activeLife = best->LifeToken();
        if (first || _defaultBlendTime <= 0) {
            _blending = false;
        } else {
            _blendFrom = _output;
            _blending = true;
            _blendDuration = _defaultBlendTime;
            _blendElapsed = 0;
            // The first frame of a blend still shows the start: the move begins from here.
            dt = 0;
        }
    }

    // Read anew on each update, so a blend follows a target that is itself moving.
    CameraState target = best->State();
    if (!_blending) {
        Apply(target);
        return;
    }
    _blendElapsed += dt;
    // Frame times summed in float fall a hair short of the duration; finish on the frame that
    // reaches it.
    bool done = _blendElapsed + 1e-5f >= _blendDuration;
    // For example, 0.5 s into a 2 s blend t is 0.25 and w is 0.0625 * 2.5 = 0.156.
    float w = done ? 1.0f : EaseInOut(_blendElapsed / _blendDuration);
    CameraState s;
    s.position = glm::mix(_blendFrom.position, target.position, w);
    s.rotation = glm::slerp(_blendFrom.rotation, target.rotation, w);
    s.fieldOfView = _blendFrom.fieldOfView + (target.fieldOfView - _blendFrom.fieldOfView) * w;
    if (done) _blending = false;
    Apply(s);
}

void CameraRigSystem::LateUpdate(float dt) {
    for (CameraBrain* b : ComponentRegistry<CameraBrain>::Live())
        Runtime::Guard("CameraBrain", [&] { b->UpdateRig(dt); });
}

}  // namespace Engine
