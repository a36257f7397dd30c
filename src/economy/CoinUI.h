#pragma once
// The on-screen coin counter: shows the wallet's count and counts up to a new value gradually.
#include <string>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Engine {
class Text;
}

namespace CoreFramework {

class CoinManager;

class CoinUI : public Engine::Component {
public:
    explicit CoinUI(CoreFramework::LevelContext& level) : _level(level) {}

    /// The counter's label (content); the label on the same object when left unset. The counter
    /// keeps counting without one (nothing is drawn).
    Engine::Text* text = nullptr;

    /// Counts the shown value from what is shown now to `newCoinsAmount` over `time` seconds.
    void UpdateCoins(int newCoinsAmount, float time);
    Engine::Routine UpdateCoinsGradual(int newAmount, int oldAmount, float totalTime);

    /// The text the counter shows: always a plain decimal integer.
    const std::string& Text() const;
    void SetText(std::string value);

    void Awake() override;
    void Start() override;

private:
    CoreFramework::LevelContext& _level;
    std::string _shown = "0";
    CoinManager* _coinManager = nullptr;
};

}  // namespace CoreFramework
