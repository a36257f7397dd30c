#pragma once
// Remembers which introduction images the player has seen, for good.
#include "core/SingletonMono.h"
#include "economy/UnlockImageType.h"

namespace Orvane::Maplewick {

class UnlockManager : public CoreFramework::SingletonMono<UnlockManager> {
public:
    // One per level scene.
    UnlockManager() { dontDestroyOnLoad = false; }

    /// Stores the image as seen; a value outside the list stores nothing.
    void SaveImageUnlockType(Enums::UnlockImageType type);

protected:
    void InstanceInit() override {}
};

}  // namespace Orvane::Maplewick
