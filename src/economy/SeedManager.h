#pragma once
// The seed bar: three slots of a set, filled by seeds collected in levels and stored one per
// won level.
#include "core/SingletonMono.h"

namespace Orvane::Maplewick {

class SeedManager : public CoreFramework::SingletonMono<SeedManager> {
public:
    bool isFirstUnlocked = false;
    bool isSecondUnlocked = false;
    bool isThirdUnlocked = false;

    bool IsFirstSeedUnlocked() { return ReadSlot("FirstSeedUnlock", isFirstUnlocked); }
    bool IsSecondSeedUnlocked() { return ReadSlot("SecondSeedUnlock", isSecondUnlocked); }
    bool IsThirdSeedUnlocked() { return ReadSlot("ThirdSeedUnlock", isThirdUnlocked); }
    void SetFirstSeedUnlocked(bool v) { WriteSlot("FirstSeedUnlock", isFirstUnlocked, v); }
    void SetSecondSeedUnlocked(bool v) { WriteSlot("SecondSeedUnlock", isSecondUnlocked, v); }
    void SetThirdSeedUnlocked(bool v) { WriteSlot("ThirdSeedUnlock", isThirdUnlocked, v); }

    /// Reads the three slots in order; a stored complete set is cleared.
    void GetSeedData();
    void ClearSeedData();
    /// Stores at most one seed collected in this level: the first slot flagged but not stored.
    void CheckSeedData();

    void Start() override { GetSeedData(); }

protected:
    void InstanceInit() override {}

private:
    static bool ReadSlot(const char* key, bool& flag);
    static void WriteSlot(const char* key, bool& flag, bool v);
};

}  // namespace Orvane::Maplewick
