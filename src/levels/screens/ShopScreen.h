#pragma once
// The tree shop: the four trees, buy and close, on its own canvas over the HUD and the result
// cards. The panel opens and closes with UIButtonHandler's tweens; the screen is on the stack
// while the panel is out, on an opaque backdrop that takes every tap.
#include "core/Screen.h"

class ShopManager;
class UIButtonHandler;

namespace Orvane::Maplewick::Levels {

class ShopScreen : public Screen {
public:
    /// The panel's canvas draws after the HUD's (sort order 0) and before the menus'.
    static constexpr int kCanvasOrder = 10;
    /// A tree's picture until it is unlocked.
    static constexpr const char* kLockedSprite = "Art/Shop/TreeLocked.svg";

    /// The canvas "ShopCanvas" with the backdrop, the panel (put away) and the shop's logic; the
    /// screen's root is the backdrop. `parent` is not used: the shop draws on its own canvas.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;
    /// Brings the backdrop, and the panel with its opening when it is not out yet.
    void Show() override;
    /// The shop never waits under another screen: covered or popped, its panel closes, and the
    /// screen leaves the stack once the panel is put away.
    void Hide() override;

    ShopManager* Shop() const { return _shop; }
    UIButtonHandler* PanelButtons() const { return _buttons; }
    /// The panel the handler tweens in and out.
    Engine::GameObject* Panel() const { return _panel; }

private:
    ShopManager* _shop = nullptr;
    UIButtonHandler* _buttons = nullptr;
    Engine::GameObject* _panel = nullptr;
};

}  // namespace Orvane::Maplewick::Levels
