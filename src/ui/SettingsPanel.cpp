/*
 * Drives the settings panel by writing each tap straight to its store and then redrawing the
 * captions from there. The panel holds no copy of a switch, so a toggle reads the current state,
 * writes the opposite and calls Refresh. Erasing takes two steps: AskReset shows the question, and
 * ConfirmReset or CancelReset answers it.
 */
#include "ui/SettingsPanel.h"
#include "core/Texts.h"

#include <array>
#include <utility>

#include "audio/SoundBank.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick::UI {

using Audio::SoundBank;

namespace {
// The player's switches survive an erased progress.
constexpr std::array kSettingKeys{"SoundOpen", "MusicOpen", "HapticOpen", CoreFramework::Texts::kLanguageKey};
}  // namespace

void SettingsPanel::OnEnable() {
    // Hides a question left unanswered when the panel was last closed.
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

void SettingsPanel::NextLanguage() {
    CoreFramework::Texts::ChooseLanguage(CoreFramework::Texts::NextLanguage());
    Refresh();
}

void SettingsPanel::AskReset() {
    if (resetQuestion) resetQuestion->SetActive(true);
}

void SettingsPanel::CancelReset() {
    if (resetQuestion) resetQuestion->SetActive(false);
}

void SettingsPanel::ConfirmReset() {
    // The values must be read before DeleteAll removes them. A key that was never stored is not
    // kept, so it stays absent afterwards instead of being pinned to the fallback 1.
    std::vector<std::pair<const char*, int>> kept;
    for (const char* key : kSettingKeys)
        if (Engine::PreferenceStore::HasKey(key)) kept.emplace_back(key, Engine::PreferenceStore::GetInt(key, 1));
    Engine::PreferenceStore::DeleteAll();
    for (auto& [key, value] : kept) Engine::PreferenceStore::SetInt(key, value);
    Engine::Log::Info("Progress reset from the settings");
    // Comes last, so the restart begins from the erased preferences.
    if (levels) levels->StartOver();
}

void SettingsPanel::Refresh() {
    using CoreFramework::Texts;
    if (soundLabel) Texts::Set(*soundLabel, SoundBank::IsSoundOpen() ? "settings.sound.on" : "settings.sound.off");
    if (musicLabel) Texts::Set(*musicLabel, SoundBank::IsMusicOpen() ? "settings.music.on" : "settings.music.off");
    if (languageLabel) {
        // The tag itself is the caption when no listed language matches it.
        std::string name = Texts::Language();
        for (const auto& [tag, own] : Texts::Languages())
            if (tag == Texts::Language()) name = own;
        Texts::Set(*languageLabel, "settings.language", {{"language", name}});
    }
}

}  // namespace Orvane::Maplewick::UI
