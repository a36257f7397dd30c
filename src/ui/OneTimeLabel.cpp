#include "ui/OneTimeLabel.h"

#include "core/PlayFlags.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"
#include "ui/PauseMenu.h"

namespace Orvane::Maplewick::UI {

void OneTimeLabel::Start() {
    if (label) label->SetActive(false);
    if (Engine::PreferenceStore::GetInt(seenKey, 0) == 1) SetEnabled(false);
}

void OneTimeLabel::Update() {
    if (!label) return;
    if (_shownAt < 0) {
        // It matters once the level is being dug, and not while a menu covers the level.
        if (!CoreFramework::PlayFlags::isMovementFree) return;
        if (auto* menu = PauseMenu::Current(); menu && menu->IsOpen()) return;
        _shownAt = Engine::GameTime::UnscaledTime();
        label->SetActive(true);
        Engine::PreferenceStore::SetInt(seenKey, 1);
        return;
    }
    if (Engine::GameTime::UnscaledTime() - _shownAt >= seconds) {
        label->SetActive(false);
        SetEnabled(false);
    }
}

}  // namespace Orvane::Maplewick::UI
