#pragma once
// The mini game's hint ("Tap the fruit!"): shown once the fruit can be tapped, hidden by the win.
#include "platform/Component.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::UI {

class MiniGameTutorial : public Engine::Component {
public:
    /// Opens and closes `hint`, the mini game's hint on the canvas.
    explicit MiniGameTutorial(Engine::GameObject* hint = nullptr) : miniGameTutorial(hint) {}
    Engine::GameObject* Hint() const { return miniGameTutorial; }

    void OpenMiniGameTutorial();
    void CloseMiniGameTutorial();

private:
    Engine::GameObject* miniGameTutorial = nullptr;
};

}  // namespace Orvane::Maplewick::UI
