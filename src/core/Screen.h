#pragma once
// One screen of a level's UI: a menu, a panel or a result card. It builds its own objects once,
// then the level's ScreenStack shows it when it comes on top and hides it when it is covered or
// leaves. A new screen is one class deriving from this (its objects placed from layout rows)
// and one ScreenStack::Add where the level builds its UI.
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Orvane::Maplewick {

class ScreenStack;

class Screen {
public:
    virtual ~Screen() = default;

    /// Creates the screen's objects under `parent` and returns their root; the stack hides it
    /// until the screen is pushed. Called once, by ScreenStack::Add; `stack` is the one the
    /// screen lives on, for buttons that open or close screens. Do not call it yourself.
    virtual Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) = 0;
    /// The screen comes on top (pushed, or uncovered by a pop). The default activates the root,
    /// which runs its components' when-enabled steps (a card's entrance) again.
    virtual void Show();
    /// The screen is covered by another or leaves the stack. The default deactivates the root.
    virtual void Hide();
    /// Esc or the phone's back while this screen is on top: true lets the stack pop it (the
    /// default); false keeps it, for a card that only its own buttons leave.
    virtual bool Back() { return true; }
    /// True for a screen over which the game's clock stands still (the menus): roots, tweens and
    /// delayed calls wait while one such screen is anywhere on the stack.
    virtual bool PausesGame() const { return false; }

    /// What Build returned; nullptr before it ran.
    Engine::GameObject* Root() const { return _root; }

private:
    friend class ScreenStack;
    Engine::GameObject* _root = nullptr;
};

}  // namespace Orvane::Maplewick
