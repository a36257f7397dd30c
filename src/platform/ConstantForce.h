#pragma once
// Pushes the Rigidbody on the same object with a constant force every physics step.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

class ConstantForce : public Component {
public:
    Vec3 Force() const { return _force; }
    void SetForce(Vec3 force) { _force = force; }
    float Torque() const { return _torque; }
    void SetTorque(float torque) { _torque = torque; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 _force{0, 0, 0};
    float _torque = 0.0f;
};

}  // namespace Engine
