#include "economy/SeedManager.h"

#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick {

bool SeedManager::ReadSlot(const char* key, bool& flag) {
    if (Engine::PreferenceStore::GetInt(key, 0) == 0) return false;
    flag = true;
    return true;
}

void SeedManager::WriteSlot(const char* key, bool& flag, bool v) {
    Engine::PreferenceStore::SetInt(key, v ? 1 : 0);
    if (v) flag = true;
}

void SeedManager::GetSeedData() {
    IsFirstSeedUnlocked();
    IsSecondSeedUnlocked();
    if (IsThirdSeedUnlocked()) ClearSeedData();
}

void SeedManager::ClearSeedData() {
    isFirstUnlocked = isSecondUnlocked = isThirdUnlocked = false;
    SetFirstSeedUnlocked(false);
    SetSecondSeedUnlocked(false);
    SetThirdSeedUnlocked(false);
}

void SeedManager::CheckSeedData() {
    if (isFirstUnlocked && Engine::PreferenceStore::GetInt("FirstSeedUnlock", 0) == 0) SetFirstSeedUnlocked(true);
    else if (isSecondUnlocked && Engine::PreferenceStore::GetInt("SecondSeedUnlock", 0) == 0) SetSecondSeedUnlocked(true);
    else if (isThirdUnlocked && Engine::PreferenceStore::GetInt("ThirdSeedUnlock", 0) == 0) SetThirdSeedUnlocked(true);
}

}  // namespace Orvane::Maplewick
