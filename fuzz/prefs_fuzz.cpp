// libFuzzer target for the preference store: any file content must load as values or be kept
// aside as damaged, without crashes, leaks or undefined behaviour, and whatever loaded must
// save and load back to the same values. Built by scripts/fuzz-prefs, outside the test build.

#include "core/GameNames.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = fs::temp_directory_path() / ("maplewick-prefs-fuzz-" + std::to_string(::getpid()));
    // The game's key ranges apply, as they do when the game opens the store.
    static bool ready = (Engine::Log::SetStderr(false), Orvane::Maplewick::GameNames::TellEngine(), true);
    (void)ready;
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        FILE* f = std::fopen((dir / "prefs.json").c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    Engine::PreferenceStore::Open(dir.string());
    if (!Engine::PreferenceStore::SavingEnabled()) std::abort();  // a readable file never blocks saving
    const bool damaged = !fs::exists(dir / "prefs.json");
    const int level = Engine::PreferenceStore::GetInt("currentLevel", 1);
    const int coins = Engine::PreferenceStore::GetInt("coins", 0);
    if (damaged && (level != 1 || coins != 0)) std::abort();                     // damaged: defaults only
    if (level < 1 || level > 9999 || coins < 0 || coins > 999999) std::abort();  // kept within range
    Engine::PreferenceStore::SetInt("fuzzMarker", 7);
    // A file at the size cap may leave no room for one more value: that is said, not lost.
    if (!Engine::PreferenceStore::Notice().empty()) {
        if (Engine::PreferenceStore::Notice().find("would take more than") == std::string::npos) std::abort();
        Engine::PreferenceStore::OpenInMemory();
        fs::remove_all(dir);
        return 0;
    }
    Engine::PreferenceStore::Open(dir.string());
    if (!fs::exists(dir / "prefs.json") || Engine::PreferenceStore::GetInt("fuzzMarker", 0) != 7 ||
        Engine::PreferenceStore::GetInt("currentLevel", 1) != level ||
        Engine::PreferenceStore::GetInt("coins", 0) != coins)
        std::abort();  // what was saved reads back the same
    Engine::PreferenceStore::OpenInMemory();
    fs::remove_all(dir);
    return 0;
}
