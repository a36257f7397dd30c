#pragma once
// The camera rig's brain, on the rendering camera: after all frame updates it shows the active
// virtual camera of highest priority (the first found wins a tie). When that choice changes it
// blends from wherever the view is to the new camera over the default blend time, easing in and
// out on position, rotation and field of view; a blend time of 0 cuts.
#include <memory>

#include "platform/Component.h"
#include "platform/System.h"
#include "platform/VirtualCamera.h"

namespace Engine {

class CameraBrain : public Component {
public:
    float DefaultBlendTime() const { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { _defaultBlendTime = seconds; }

    /// The camera shown (or being blended to), or nullptr.
    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const { return _blending; }
    /// 0..1 through the current blend (1 when not blending).
    float BlendProgress() const;
    /// What the brain wrote into the rendering camera last.
    const CameraState& Output() const { return _output; }

    /// One rig update: choose, blend, write the camera. The rig system calls it every frame.
    void UpdateRig(float dt);
    /// Smooth ease in-out used for blends: 0 -> 0, 1 -> 1, flat at both ends.
    static float EaseInOut(float t);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const CameraState& s);
    float _defaultBlendTime = 2.0f;
    VirtualCamera* _active = nullptr;
    std::weak_ptr<const char> _activeLife;
    bool _blending = false;
    float _blendDuration = 0;
    float _blendElapsed = 0;
    CameraState _blendFrom;
    CameraState _output;
    bool _hasOutput = false;
};

/// Drives every brain after the components' late updates, so that objects that move cameras in
/// their own late update (the follower) are seen in the same frame.
class CameraRigSystem : public System {
public:
    void LateUpdate(float dt) override;
};

}  // namespace Engine
