#pragma once
// Raises its node step by step: each call adds to a running height and moves there quickly.
#include "core/SingletonMono.h"

class SetColliderPosition : public CoreFramework::SingletonMono<SetColliderPosition> {
public:
    // One per level scene: it belongs to the level and goes with it.
    SetColliderPosition() { dontDestroyOnLoad = false; }

    void SetPosition(float ratio);
    float BaseRatio() const { return _baseRatio; }

protected:
    void InstanceInit() override {}

private:
    float _baseRatio = 0;
};
