#pragma once

// "Play" and "Watch" from the editor: the saved level runs as the game runs it, and once the
// attempt is won or lost (and its card has been seen a moment) the editor comes back where the
// player left it, its status line saying how the attempt went. Lives on a persistent object
// while the level plays.

#include "platform/Component.h"

#include <functional>
#include <string>

namespace Orvane::Maplewick::Editor {

class EditorPlaytest : public Engine::Component {
public:
    enum class Outcome { None, Won, Lost };

    // Starts watching `sceneName` (loaded by the caller). `onBack` runs as the editor comes back
    // (the caller gives the pointer back to the player after a watched run).
    static EditorPlaytest* Begin(const std::string& sceneName, bool watch, std::function<void()> onBack);
    // The outcome of the last attempt played from the editor.
    static Outcome LastOutcome() { return _last; }

    void Update() override;

    static constexpr double kCardSeconds = 2.5;  // the win or fail card stays this long

private:
    std::string _scene;
    bool _watch = false;
    std::function<void()> _onBack;
    Outcome _outcome = Outcome::None;
    double _endedAt = -1.0;
    bool _left = false;
    static inline Outcome _last = Outcome::None;
};

}  // namespace Orvane::Maplewick::Editor
