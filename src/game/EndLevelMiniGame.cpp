/*
 * Subscribes to the steering input's mini-game press and uses up one fruit per press; emptying the
 * list closes the mini game and switches to the win state.
 */
#include "game/EndLevelMiniGame.h"

#include "game/GameManager.h"
#include "game/LevelWinState.h"
#include "roots/InputController.h"
#include "tree/Fruit.h"
#include "tree/TreeManager.h"

namespace Orvane::Maplewick {

using GameManagement::GameManager;

void EndLevelMiniGame::Start() {
    _treeManager = _level.tree.Get();
    if (auto* input = _level.steering.Get()) {
        input->MiniGameDown.Add(this, &EndLevelMiniGame::OnDown);
        _input = input;
        _inputLife = input->LifeToken();
    }
}

// The input may be destroyed before this component, so the weak token is tested before the stored
// pointer is used.
void EndLevelMiniGame::OnDestroy() {
    if (_input && !_inputLife.expired()) _input->MiniGameDown.Remove(this, &EndLevelMiniGame::OnDown);
}

void EndLevelMiniGame::OnDown() {
    if (!_treeManager) _treeManager = &*_level.tree;
    auto& fruit = _treeManager->fruitList;
    if (fruit.empty()) return;
    fruit.front()->SplashEffect();
    fruit.erase(fruit.begin());
    // With three fruit, the first two presses stop here and the third goes on to the win.
    if (!fruit.empty()) return;
    _level.flags.isMiniGamePlayable = false;
    GameManager::SetState(std::make_unique<LevelWinState>(_level, 0, 1));
}

}  // namespace Orvane::Maplewick
