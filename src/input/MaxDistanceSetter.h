#pragma once
// Shared by the steering input and the digging controllers: which controller the player is
// steering now, and how far a dig point may lie from that controller's path.
#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Orvane::Maplewick::Digging {
class DiggingController;
}

namespace Orvane::Maplewick::Input {

class InputManager;

class MaxDistanceSetter : public Engine::Component {
public:
    explicit MaxDistanceSetter(CoreFramework::LevelContext& level) : _level(level) {}

    /// The distance limit while no controller is selected.
    float selectMaxDistance = 2;
    float maxDistance = 2;
    Digging::DiggingController* selectedController = nullptr;

    void SelectOne(Digging::DiggingController* controller) {
        selectedController = controller;
        maxDistance = 10;
    }
    void ReleaseOne() {
        selectedController = nullptr;
        maxDistance = selectMaxDistance;
    }

    void OnEnable() override;

private:
    CoreFramework::LevelContext& _level;
    InputManager* _inputManager = nullptr;
};

}  // namespace Orvane::Maplewick::Input
