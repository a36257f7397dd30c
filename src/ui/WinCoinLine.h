#pragma once
// The win screen's "+N" line: counts up to the coins the level just added to the wallet.
#include "platform/Component.h"

namespace Engine {
class Text;
}

namespace Orvane::Maplewick::UI {

class WinCoinLine : public Engine::Component {
public:
    static constexpr float kCountTime = 0.8f;

    /// Shows "+0" and counts up to "+coins" over `time` seconds.
    void CountUp(int coins, float time = kCountTime);
    int Target() const { return _target; }

private:
    Engine::Routine Count(float time);
    void Show(int value);
    int _target = 0;
    Engine::RoutineHandle _running{};
};

}  // namespace Orvane::Maplewick::UI
