/*
 * Keeps a vibration flag and a win counter as integers in the preference store, with no copy held
 * here, so each read asks the store again.
 */
#include "core/StoredSettings.h"

#include "platform/PreferenceStore.h"

namespace CoreFramework {

bool StoredSettings::IsHapticOpen() {
    // Any stored value other than 0 counts as on.
    return Engine::PreferenceStore::GetInt("HapticOpen", 1) != 0;
}
void StoredSettings::SetIsHapticOpen(bool open) {
    Engine::PreferenceStore::SetInt("HapticOpen", open ? 1 : 0);
}
int StoredSettings::WithoutBonusLevelIndex() {
    return Engine::PreferenceStore::GetInt("WithoutBonusLevelIndex", 0);
}
void StoredSettings::SetWithoutBonusLevelIndex(int value) {
    Engine::PreferenceStore::SetInt("WithoutBonusLevelIndex", value);
}
void StoredSettings::CountWithoutBonusLevel() {
    Engine::PreferenceStore::AddInt("WithoutBonusLevelIndex", 1);
}

}  // namespace CoreFramework
