#pragma once
// The water in the flower pot: rises with each absorbed pool; its marker line turns green once
// enough pools have been drunk.
#include "core/SingletonMono.h"

namespace Engine {
class GameObject;
}

class WaterIncreaser : public CoreFramework::SingletonMono<WaterIncreaser> {
public:
    /// Deactivated when the marker turns green (content).
    Engine::GameObject* _redLineTrigger = nullptr;
    /// Activated when the marker turns green (content).
    Engine::GameObject* _trigger = nullptr;
    /// The marker line's object on the pot (content).
    Engine::GameObject* _lineObject = nullptr;

    /// The water level last asked for.
    float IncreaseValue() const { return _increaseValue; }
    void IncreaseHeight(float ratio);
    void SetLineToGreen();
    void HideFinishWaterElements();

protected:
    void InstanceInit() override {}

private:
    float _increaseValue = 0.65f;
};
