#pragma once
// The start hint: says what the level needs, and goes for good once the player drags a root.
#include <string>

#include "platform/Component.h"

namespace Orvane::Maplewick::UI {

class StartHint : public Engine::Component {
public:
    /// The hint's words: whether a tap starts the level, and how many pools open the water.
    static std::string Text(bool tapToStart, int poolsToDrink);

    void Update() override;
};

}  // namespace Orvane::Maplewick::UI
