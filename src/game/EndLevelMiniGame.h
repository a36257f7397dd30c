#pragma once
// Receives the taps of the end-of-level mini game: each one splashes the tree's first fruit and
// takes it off the list; the last one wins the level.
#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Orvane::Maplewick::GameManagement {
class TreeManager;
}
namespace Orvane::Maplewick::Input {
class InputController;
}

namespace Orvane::Maplewick {

class EndLevelMiniGame : public Engine::Component {
public:
    explicit EndLevelMiniGame(CoreFramework::LevelContext& level) : _level(level) {}

    GameManagement::TreeManager* _treeManager = nullptr;

    /// Takes the tree and listens to the steering input's mini-game presses.
    void Start() override;
    void OnDestroy() override;
    /// One tap of the mini game. Does nothing once the fruit are gone.
    void OnDown();

private:
    CoreFramework::LevelContext& _level;
    Input::InputController* _input = nullptr;
    std::weak_ptr<const char> _inputLife;
};

}  // namespace Orvane::Maplewick
