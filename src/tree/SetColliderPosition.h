#pragma once
// Raises its node step by step: each call adds to a running height and moves there quickly.
#include "platform/Component.h"

class SetColliderPosition : public Engine::Component {
public:
    void SetPosition(float ratio);
    float BaseRatio() const { return _baseRatio; }

private:
    float _baseRatio = 0;
};
