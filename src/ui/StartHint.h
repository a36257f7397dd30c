#pragma once
// The start hint: says what the level needs, and goes for good once the player drags a root.
#include <string>
#include <utility>
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"

class ItemUnlock;

namespace Orvane::Maplewick::UI {

class StartHint : public Engine::Component {
public:
    explicit StartHint(CoreFramework::LevelContext& level) : _level(level) {}

    /// The key of the hint's words for a level whose water opens after that many pools, with
    /// the placeholders it needs (the same press-and-drag words whether or not a tap starts it).
    static std::pair<std::string, std::vector<std::pair<std::string, std::string>>> Words(int poolsToDrink);
    /// The hint's words in the current language.
    static std::string Text(int poolsToDrink);

    void Update() override;

    /// The level's introduction cards, made after the hint: it waits while one is shown.
    void WaitForCards(std::vector<::ItemUnlock*> introCards) { cards = std::move(introCards); }

private:
    std::vector<::ItemUnlock*> cards;

private:
    CoreFramework::LevelContext& _level;
};

}  // namespace Orvane::Maplewick::UI
