#pragma once
// Level composition step: the tree shop. Its icon button sits on the start screen and on the
// win screen; the panel with the four trees, the buy and close buttons lies over every screen.
#include "levels/SpineStep.h"
#include "platform/Button.h"

class ShopManager;
class UIButtonHandler;

namespace Orvane::Maplewick::Levels {

struct ShopHandles {
    ShopManager* shop = nullptr;
    UIButtonHandler* panelButtons = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::Button* startOpenButton = nullptr;
    Engine::Button* winOpenButton = nullptr;
    /// The same icon while the level is played, so the shop is where it always is even in
    /// levels that leave their start screen by themselves.
    Engine::Button* playOpenButton = nullptr;
};

class ShopStep {
public:
    static constexpr const char* kLockedSprite = "Art/Shop/TreeLocked.svg";
    static constexpr const char* kIconSprite = "Art/UI/Shop.svg";
    /// The panel's canvas draws after the HUD's (sort order 0).
    static constexpr int kCanvasOrder = 10;
    static ShopHandles Build(Engine::Scene& scene, const SpineHandles& spine);
};

}  // namespace Orvane::Maplewick::Levels
