/*
 * Holds the counter's text and animates it towards a new total. The text itself is the state: a
 * count-up parses what is shown as its starting value, then a routine rewrites it frame by frame.
 * Without a label the same text lives in a private string, so counting works either way.
 */
#include "economy/CoinUI.h"

#include <fmt/format.h>

#include <charconv>

#include "economy/CoinManager.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Text.h"

namespace CoreFramework {

void CoinUI::Start() {
    _coinManager = &*_level.coins;
    SetText(std::to_string(_coinManager->TotalCoins()));
}

void CoinUI::Awake() {
    if (!text) text = GetGameObject().GetComponent<Engine::Text>();
}

const std::string& CoinUI::Text() const {
    return text ? text->text : _shown;
}

void CoinUI::SetText(std::string value) {
    if (text)
        text->SetText(std::move(value));
    else
        _shown = std::move(value);
}

void CoinUI::UpdateCoins(int newCoinsAmount, float time) {
    // The counter starts from what it shows, so overlapping count-ups continue from each other.
    const std::string& shown = Text();
    int oldAmount = 0;
    auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), oldAmount);
    // The whole text must parse: "12x" stops before its end and throws, as do an empty text and a
    // number too large for int.
    if (ec != std::errc() || end != shown.data() + shown.size())
        throw Engine::EngineError(fmt::format("The coin counter shows \"{}\", not an integer", shown));
    StartRoutine(UpdateCoinsGradual(newCoinsAmount, oldAmount, time));
}

Engine::Routine CoinUI::UpdateCoinsGradual(int newAmount, int oldAmount, float totalTime) {
    co_await Engine::WaitSeconds(0.1);
    float difference = static_cast<float>(newAmount - oldAmount);
    float t = 0.0001f;
    while (t < totalTime) {
        // From 10 to 20 over 1 s, t = 0.25 gives 0.25 x 10 + 10 = 12.5, shown as 12.
        SetText(std::to_string(static_cast<int>(t / totalTime * difference + static_cast<float>(oldAmount))));
        co_await Engine::NextFrame();
        t += Engine::GameTime::DeltaTime();
    }
    // Lands on the exact target, which the loop may stop short of; a totalTime of 0 skips the loop
    // and comes straight here.
    SetText(std::to_string(newAmount));
}

}  // namespace CoreFramework
