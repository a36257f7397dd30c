#pragma once
// Passes a share of another node's movement on to its own object every frame, in local
// coordinates: a decoration that follows the camera a little lags behind the scene like a layer
// at another depth.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {
class Transform;
}

namespace CoreFramework {

class ImpactReceiver : public Engine::Component {
public:
    /// Whose movement is passed on, and how much of it.
    struct Settings {
        /// The node whose movement is passed on; null passes nothing.
        Engine::Transform* effector = nullptr;
        /// Share of the movement passed on; clamped to 0..1 when first active.
        float sensitivity = 0;
        /// Smoothing of the own movement (1: none).
        float lerpDegree = 1;
    };
    ImpactReceiver() = default;
    explicit ImpactReceiver(const Settings& settings)
        : effector(settings.effector), sensitivity(settings.sensitivity), lerpDegree(settings.lerpDegree) {}

    /// The node whose movement is passed on.
    Engine::Transform* Effector() const { return effector; }
    /// Share of the movement passed on (0..1 once first active).
    float Sensitivity() const { return sensitivity; }
    /// Stops or resumes passing the movement on.
    void SetReceiving(bool receiving) { isReceiving = receiving; }

    void Start() override;
    void Update() override;

    /// The effector's movement in the last frame.
    Engine::Vec3 Impact() const { return _impact; }

private:
    Engine::Transform* effector = nullptr;
    float sensitivity = 0;
    bool isReceiving = true;
    float lerpDegree = 1;
    Engine::Vec3 _lastPosition{0, 0, 0};
    Engine::Vec3 _impact{0, 0, 0};
};

}  // namespace CoreFramework
