#pragma once
// One introduction image of a level: shown a quarter second after the level starts unless the
// player has seen it before, dismissed (and remembered) by the next press anywhere.
#include <memory>

#include "economy/UnlockImageType.h"
#include "platform/Component.h"

namespace Engine {
class Image;
}

class ItemUnlock : public Engine::Component {
public:
    static constexpr float kShowDelay = 0.25f;

    Orvane::Maplewick::Enums::UnlockImageType unlockImageType = Orvane::Maplewick::Enums::UnlockImageType::Seed;
    /// The card; its scene object is inactive until shown (content).
    Engine::Image* _unlockItemImage = nullptr;

    /// The image has not been seen yet; a value outside the list answers false.
    static bool GetUnlockImageStatus(Orvane::Maplewick::Enums::UnlockImageType type);
    /// Marks an image as waiting for a tap and shows or hides it.
    void SetUnlockImageStatus(bool isOpened);
    /// The image is on screen and waits for a tap.
    bool IsShowing() const { return !_isUnlocked; }

    void Start() override;
    void Update() override;

private:
    bool _isUnlocked = true;
};
