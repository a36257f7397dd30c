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
};

class ShopStep {
public:
    static constexpr const char* kLockedSprite = "Art/Shop/TreeLocked.svg";
    static constexpr const char* kIconSprite = "Art/UI/Shop.svg";
    static ShopHandles Build(Engine::Scene& scene, const SpineHandles& spine);
};

}  // namespace Orvane::Maplewick::Levels
