#pragma once
// Level composition step: the tree shop. Its icon button sits on the start screen, on the win
// screen and while the level is played; the shop itself is a screen on the level's stack.
#include "levels/SpineStep.h"
#include "platform/Button.h"

class ShopManager;
class UIButtonHandler;

namespace Orvane::Maplewick::Levels {

class ShopScreen;

struct ShopHandles {
    ShopScreen* screen = nullptr;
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
    static constexpr const char* kIconSprite = "Art/UI/Shop.svg";
    static ShopHandles Build(Engine::Scene& scene, const SpineHandles& spine);
};

}  // namespace Orvane::Maplewick::Levels
