#pragma once
// The mini game's hint ("Tap the fruit!"): shown once the fruit can be tapped, hidden by the win.
#include "core/SingletonMono.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::UI {

class MiniGameTutorial : public CoreFramework::SingletonMono<MiniGameTutorial> {
public:
    MiniGameTutorial() { dontDestroyOnLoad = false; }

    /// The hint (content).
    Engine::GameObject* miniGameTutorial = nullptr;

    void OpenMiniGameTutorial();
    void CloseMiniGameTutorial();

protected:
    // Every level has its own hint.
    void InstanceInit() override { dontDestroyOnLoad = false; }
};

}  // namespace Orvane::Maplewick::UI
