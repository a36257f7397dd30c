/*
 * Keeps the haptic switch and the bonus-level counter in the preference store, while ResetFlags
 * restores only the flags in memory.
 */
#include "core/PlayFlags.h"

#include "platform/PreferenceStore.h"

namespace CoreFramework {

bool PlayFlags::IsHapticOpen() {
    // Haptics are on until switched off, and any stored value but 0 counts as on.
    return Engine::PreferenceStore::GetInt("HapticOpen", 1) != 0;
}
void PlayFlags::SetIsHapticOpen(bool open) {
    Engine::PreferenceStore::SetInt("HapticOpen", open ? 1 : 0);
}
int PlayFlags::WithoutBonusLevelIndex() {
    return Engine::PreferenceStore::GetInt("WithoutBonusLevelIndex", 0);
}
void PlayFlags::SetWithoutBonusLevelIndex(int value) {
    Engine::PreferenceStore::SetInt("WithoutBonusLevelIndex", value);
}
void PlayFlags::CountWithoutBonusLevel() {
    Engine::PreferenceStore::AddInt("WithoutBonusLevelIndex", 1);
}

void PlayFlags::ResetFlags() {
    isMovementFree = false;
    isMiniGamePlayable = false;
    isLevelFinished = false;
    isTutorial = false;
    isBonusLevel = false;
    // The one flag that starts out true.
    _willCollapse = true;
}

}  // namespace CoreFramework
