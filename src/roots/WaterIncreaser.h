#pragma once
// The water in the flower pot: rises with each absorbed pool; its marker line turns green once
// enough pools have been drunk.
#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Engine {
class GameObject;
class Image;
class Material;
class MeshRenderer;
}  // namespace Engine

class WaterIncreaser : public Engine::Component {
public:
    explicit WaterIncreaser(CoreFramework::LevelContext& level) : _level(level) {}

    /// The pot's water; its material's GameNames::MaterialProperties::Height is the level (content).
    Engine::MeshRenderer* meshRenderer = nullptr;
    /// Deactivated when the marker turns green (content).
    Engine::GameObject* _redLineTrigger = nullptr;
    /// The marker line on the pot (content).
    Engine::Image* _line = nullptr;
    /// Activated when the marker turns green (content).
    Engine::GameObject* _trigger = nullptr;

    /// The pot's parts the level scene builds.
    struct Settings {
        Engine::MeshRenderer* water = nullptr;
        Engine::Image* line = nullptr;
        Engine::GameObject* redLineTrigger = nullptr;
        Engine::GameObject* greenLineTrigger = nullptr;
    };
    void Configure(const Settings& settings) {
        meshRenderer = settings.water;
        _line = settings.line;
        _redLineTrigger = settings.redLineTrigger;
        _trigger = settings.greenLineTrigger;
    }

    /// The water level last asked for.
    float IncreaseValue() const { return _increaseValue; }
    /// Raises the level by `ratio`, animated over 1 s.
    void IncreaseHeight(float ratio);
    void SetLineToGreen();
    void HideFinishWaterElements();

    void Start() override;

private:
    CoreFramework::LevelContext& _level;
    Engine::Material* _waterMat = nullptr;
    float _increaseValue = 0.65f;
    bool _isGreen = false;
};
