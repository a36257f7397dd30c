#pragma once
// The on-screen coin counter: shows the wallet's count and counts up to a new value gradually.
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace CoreFramework {

class CoinManager;

class CoinUI : public Engine::Component {
public:
    /// Counts the shown value from what is shown now to `newCoinsAmount` over `time` seconds.
    void UpdateCoins(int newCoinsAmount, float time);
    Engine::Routine UpdateCoinsGradual(int newAmount, int oldAmount, float totalTime);

    /// The text the counter shows: always a plain decimal integer.
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void Start() override;

private:
    std::string _text = "0";
    CoinManager* _coinManager = nullptr;
};

}  // namespace CoreFramework
