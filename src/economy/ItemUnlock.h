#pragma once
// One introduction image of a level: shown a quarter second after the level starts unless the
// player has seen it before, dismissed (and remembered) by the next press anywhere. A level with
// several shows them one at a time: a card that waits for an earlier one comes up once that one
// is dismissed.
#include <memory>

#include "core/LevelContext.h"
#include "economy/UnlockImageType.h"
#include "platform/Component.h"

namespace Engine {
class Image;
}

class ItemUnlock : public Engine::Component {
public:
    static constexpr float kShowDelay = 0.25f;

    /// The introduction card of `type`, drawn by `card` (whose object stays inactive until the
    /// card shows); `after` is the level's card before this one, or null: this one shows only
    /// once that one is gone.
    ItemUnlock(CoreFramework::LevelContext& level, Orvane::Maplewick::Enums::UnlockImageType type, Engine::Image* card,
               ItemUnlock* after = nullptr)
        : _level(level), unlockImageType(type), _unlockItemImage(card), waitsFor(after) {}

    Engine::Image* CardImage() const { return _unlockItemImage; }

    /// The image has not been seen yet; a value outside the list answers false.
    static bool GetUnlockImageStatus(Orvane::Maplewick::Enums::UnlockImageType type);
    /// Marks an image as waiting for a tap and shows or hides it.
    void SetUnlockImageStatus(bool isOpened);
    /// The image is on screen and waits for a tap.
    bool IsShowing() const { return !_isUnlocked; }
    /// The image is on screen or is still to come in this level.
    bool IsPending() const { return !_isUnlocked || _due; }
    /// This card or one before it in the chain is on screen or still to come.
    bool HoldsLaterCards() const { return IsPending() || (waitsFor && waitsFor->HoldsLaterCards()); }

    void Start() override;
    void Update() override;

private:
    CoreFramework::LevelContext& _level;
    Orvane::Maplewick::Enums::UnlockImageType unlockImageType = Orvane::Maplewick::Enums::UnlockImageType::Seed;
    Engine::Image* _unlockItemImage = nullptr;
    ItemUnlock* waitsFor = nullptr;
    void ShowWhenDue();

    bool _isUnlocked = true;
    /// Not seen yet and not shown yet in this level.
    bool _due = false;
    /// The quarter second after the start is over.
    bool _delayPassed = false;
};
