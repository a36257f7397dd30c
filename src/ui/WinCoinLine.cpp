/*
 * Animates the coin total with a routine that rewrites the text once a frame.
 */
#include "ui/WinCoinLine.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::UI {

void WinCoinLine::CountUp(int coins, float time) {
    _target = coins;
    // Two counts running together would overwrite each other's text.
    StopRoutine(_running);
    Show(0);
    _running = StartRoutine(Count(time));
}

void WinCoinLine::Show(int value) {
    if (auto* text = GetGameObject().GetComponent<Engine::Text>()) text->SetText("+" + std::to_string(value));
}

Engine::Routine WinCoinLine::Count(float time) {
    float t = 0;
    while (t < time) {
        // The cast rounds down: 50 coins at 0.2 of 0.8 s show +12.
        Show(static_cast<int>(t / time * static_cast<float>(_target)));
        co_await Engine::NextFrame();
        t += Engine::GameTime::DeltaTime();
    }
    // Ends on the exact total, and at once when time is zero or less.
    Show(_target);
}

}  // namespace Orvane::Maplewick::UI
