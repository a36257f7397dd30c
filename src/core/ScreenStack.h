#pragma once
// The screens of a level's UI and which of them are open, as a stack: the top one is shown and
// takes the taps, the ones beneath are hidden until it goes. Esc or back pops the top screen.
// While a screen that pauses the game is anywhere on the stack, the game's clock stands still.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Screen.h"
#include "platform/Component.h"

namespace Orvane::Maplewick {

class ScreenStack : public Engine::Component {
public:
    /// `choose` is asked once when the level starts: the screen to open at once, or nullptr for
    /// none. Set it while the level is built.
    void OpenFirst(std::function<Screen*()> choose) { firstScreen = std::move(choose); }

    /// Builds a screen under `parent` (the stack's own object when nullptr) and keeps it, hidden
    /// until it is pushed. Screens draw in the order they were added.
    template <class T, class... Args>
    T& Add(Engine::Scene& scene, Engine::GameObject* parent, Args&&... args) {
        auto screen = std::make_unique<T>(std::forward<Args>(args)...);
        T& kept = *screen;
        Keep(std::move(screen), scene, parent);
        return kept;
    }
    /// The added screen of type T (the first, if several), or nullptr.
    template <class T>
    T* Find() const {
        for (const auto& screen : _screens)
            if (auto* found = dynamic_cast<T*>(screen.get())) return found;
        return nullptr;
    }

    /// Puts `screen` on top and shows it; the one it covers is hidden. A screen already on the
    /// stack comes back to the top by popping the ones above it (it is never on it twice).
    void Push(Screen& screen);
    /// Hides and removes the top screen, then shows the one beneath. Nothing happens on an empty stack.
    void Pop();
    /// The top screen gives way to `screen` without the one beneath showing in between.
    void Replace(Screen& screen);
    /// Takes `screen` off the stack wherever it stands (its game state ended); a no-op when it
    /// is not on it.
    void Remove(Screen& screen);
    /// Empties the stack, hiding every screen.
    void Clear();
    /// Esc or back: pops the top screen when it lets itself go (Screen::Back). False when the
    /// stack is empty or the top screen stays, so the caller may open the pause menu instead.
    bool Back();

    Screen* Top() const { return _open.empty() ? nullptr : _open.back(); }
    bool Contains(const Screen& screen) const;
    bool Empty() const { return _open.empty(); }
    std::size_t Depth() const { return _open.size(); }
    /// A screen that pauses the game is on the stack (the game's clock stands still).
    bool Paused() const { return _paused; }

    void Start() override;
    void OnDestroy() override;

private:
    std::function<Screen*()> firstScreen;
    void Keep(std::unique_ptr<Screen> screen, Engine::Scene& scene, Engine::GameObject* parent);
    /// Stops or restarts the game's clock after the stack changed.
    void UpdateClock();

    std::vector<std::unique_ptr<Screen>> _screens;
    std::vector<Screen*> _open;
    bool _paused = false;
    float _savedScale = 1;
};

}  // namespace Orvane::Maplewick
