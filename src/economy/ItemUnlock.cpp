/*
 * Takes one introduction card through two gates: the delay after start and the cards ahead of it
 * in the chain. Both the delayed callback and the frame update try to show it, so it appears once
 * the last gate opens. The next press reports its type to the level's unlocks and hides it.
 */
#include "economy/ItemUnlock.h"

#include "core/FunctionDelayUtility.h"
#include "economy/UnlockManager.h"
#include "input/PrimaryPointer.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

using Orvane::Maplewick::Enums::UnlockImageType;

bool ItemUnlock::GetUnlockImageStatus(UnlockImageType type) {
    // A missing key reads as 0 and counts as not seen.
    auto key = Orvane::Maplewick::Enums::UnlockImageKey(type);
    return key && Engine::PreferenceStore::GetInt(*key, 0) == 0;
}

void ItemUnlock::SetUnlockImageStatus(bool isOpened) {
    _isUnlocked = false;
    if (_unlockItemImage) _unlockItemImage->GetGameObject().SetActive(isOpened);
    if (isOpened)
        Engine::Log::Info("Intro card shown: " +
                          Orvane::Maplewick::Enums::UnlockImageKey(unlockImageType).value_or("?"));
}

void ItemUnlock::Start() {
    if (!GetUnlockImageStatus(unlockImageType)) return;
    _due = true;
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        this,
        [this] {
            _delayPassed = true;
            ShowWhenDue();
        },
        kShowDelay);
}

void ItemUnlock::ShowWhenDue() {
    if (!_due || !_delayPassed || (waitsFor && waitsFor->HoldsLaterCards())) return;
    // Clearing _due makes showing a one-time step, since Update keeps calling here.
    _due = false;
    SetUnlockImageStatus(true);
}

void ItemUnlock::Update() {
    if (!_isUnlocked && Orvane::Maplewick::Input::PrimaryPointer::Current().pressed) {
        _level.unlocks->SaveImageUnlockType(unlockImageType);
        SetUnlockImageStatus(false);
        // Must come after SetUnlockImageStatus, which resets this to false even when hiding; in
        // the other order the hidden card would still count as showing and hold back later cards.
        _isUnlocked = true;
        return;
    }
    // After the dismissing check: the press that closed the card before this one is not ours.
    ShowWhenDue();
}
