#pragma once
// The mini game's hint ("Tap the fruit!"): shown once the fruit can be tapped, hidden by the win.
#include "platform/Component.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::UI {

class MiniGameTutorial : public Engine::Component {
public:
    /// The hint (content).
    Engine::GameObject* miniGameTutorial = nullptr;

    void OpenMiniGameTutorial();
    void CloseMiniGameTutorial();

protected:
    // Every level has its own hint.
};

}  // namespace Orvane::Maplewick::UI
