#pragma once
// Raises its node step by step: each call adds to a running height and moves there quickly.
#include "core/SingletonMono.h"

class SetColliderPosition : public CoreFramework::SingletonMono<SetColliderPosition> {
public:
    void SetPosition(float ratio);
    float BaseRatio() const { return _baseRatio; }

protected:
    void InstanceInit() override {}

private:
    float _baseRatio = 0;
};
