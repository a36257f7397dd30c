#pragma once
// Remembers which introduction images the player has seen, for good.
#include "platform/Component.h"
#include "economy/UnlockImageType.h"

namespace Orvane::Maplewick {

class UnlockManager : public Engine::Component {
public:
    /// Stores the image as seen; a value outside the list stores nothing.
    void SaveImageUnlockType(Enums::UnlockImageType type);
};

}  // namespace Orvane::Maplewick
