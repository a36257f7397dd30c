/*
 * Flips the sound and music switches and erases the progress in two steps. After a flip the labels
 * are rewritten from what SoundBank reports, not from a copy kept here. AskReset only shows the
 * question; ConfirmReset does the erasing.
 */
#include "ui/SettingsPanel.h"

#include <array>
#include <utility>

#include "audio/SoundBank.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick::UI {

using Audio::SoundBank;

namespace {
// The player's switches survive an erased progress.
constexpr std::array kSettingKeys{"SoundOpen", "MusicOpen", "HapticOpen"};
}  // namespace

void SettingsPanel::OnEnable() {
    // A question left open when the panel was closed must not greet the player next time.
    if (resetQuestion) resetQuestion->SetActive(false);
    Refresh();
}

void SettingsPanel::ToggleSound() {
    SoundBank::SetSoundOpen(!SoundBank::IsSoundOpen());
    Refresh();
}

void SettingsPanel::ToggleMusic() {
    SoundBank::SetMusicOpen(!SoundBank::IsMusicOpen());
    Refresh();
}

void SettingsPanel::AskReset() {
    if (resetQuestion) resetQuestion->SetActive(true);
}

void SettingsPanel::CancelReset() {
    if (resetQuestion) resetQuestion->SetActive(false);
}

void SettingsPanel::ConfirmReset() {
    // DeleteAll empties the whole store, so the switches are read before it and written back
    // after. A switch stored as 0 returns as 0; one that was not stored stays absent.
    std::vector<std::pair<const char*, int>> kept;
    for (const char* key : kSettingKeys)
        if (Engine::PreferenceStore::HasKey(key)) kept.emplace_back(key, Engine::PreferenceStore::GetInt(key, 1));
    Engine::PreferenceStore::DeleteAll();
    for (auto& [key, value] : kept) Engine::PreferenceStore::SetInt(key, value);
    Engine::Log::Info("Progress reset from the settings");
    // Comes last, when the old progress is gone and the switches are back.
    if (levels) levels->StartOver();
}

void SettingsPanel::Refresh() {
    if (soundLabel) soundLabel->SetText(SoundBank::IsSoundOpen() ? "Sound: on" : "Sound: off");
    if (musicLabel) musicLabel->SetText(SoundBank::IsMusicOpen() ? "Music: on" : "Music: off");
}

}  // namespace Orvane::Maplewick::UI
