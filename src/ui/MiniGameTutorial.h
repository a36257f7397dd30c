#pragma once
// The mini game's hint ("Tap the fruit!"): shown once the fruit can be tapped, hidden by the win.
#include "core/SingletonMono.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::UI {

class MiniGameTutorial : public CoreFramework::SingletonMono<MiniGameTutorial> {
public:
    /// Opens and closes `hint`, the mini game's hint on the canvas.
    explicit MiniGameTutorial(Engine::GameObject* hint = nullptr) : miniGameTutorial(hint) {
        dontDestroyOnLoad = false;
    }
    Engine::GameObject* Hint() const { return miniGameTutorial; }

    void OpenMiniGameTutorial();
    void CloseMiniGameTutorial();

protected:
    // Every level has its own hint.
    void InstanceInit() override { dontDestroyOnLoad = false; }

private:
    Engine::GameObject* miniGameTutorial = nullptr;
};

}  // namespace Orvane::Maplewick::UI
