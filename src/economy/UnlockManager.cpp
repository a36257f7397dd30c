/*
 * Marks an introduction image as seen by setting its preference key to 1.
 */
#include "economy/UnlockManager.h"

#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick {

void UnlockManager::SaveImageUnlockType(Enums::UnlockImageType type) {
    if (auto key = Enums::UnlockImageKey(type)) Engine::PreferenceStore::SetInt(*key, 1);
}

}  // namespace Orvane::Maplewick
