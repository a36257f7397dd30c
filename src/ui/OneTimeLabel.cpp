#include "ui/OneTimeLabel.h"

#include "core/ScreenStack.h"
#include "economy/ItemUnlock.h"
#include "platform/Runtime.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"
#include "ui/Tutorial.h"

namespace Orvane::Maplewick::UI {

void OneTimeLabel::Start() {
    if (label) label->SetActive(false);
    if (Engine::PreferenceStore::GetInt(seenKey, 0) == 1) SetEnabled(false);
}

void OneTimeLabel::Update() {
    if (!label) return;
    if (_shownAt < 0) {
        // It matters once the level is being dug, and not while a menu covers the level.
        if (!_level.flags.isMovementFree) return;
        if (auto* screens = _level.screens.Get(); screens && screens->Paused()) return;
        // Two explanations at once would be two things to read: a label waits for one on screen.
        if (_level.oneTimeLabelsShown > 0) return;
        // Nor while the first level's line says what to do.
        if (auto* tutorial = _level.tutorial.Get(); tutorial && !tutorial->IntroDismissed()) return;
        // An introduction card says one thing at a time: the label waits for it. (Searched only
        // until the label has been shown, once per player.)
        for (const ::ItemUnlock* card : Engine::Runtime::FindObjectsOfType<::ItemUnlock>())
            if (card->IsShowing()) return;
        _shownAt = Engine::GameTime::UnscaledTime();
        label->SetActive(true);
        ++_level.oneTimeLabelsShown;
        Engine::PreferenceStore::SetInt(seenKey, 1);
        return;
    }
    if (Engine::GameTime::UnscaledTime() - _shownAt >= seconds) {
        label->SetActive(false);
        --_level.oneTimeLabelsShown;
        SetEnabled(false);
    }
}

}  // namespace Orvane::Maplewick::UI
