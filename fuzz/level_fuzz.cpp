// libFuzzer target for the level file loader and the level list: any input must produce a
// level or problems, without crashes, leaks or undefined behaviour. Built by
// scripts/fuzz-levels as the CMake target level_fuzz (MAPLEWICK_FUZZ=ON), outside the unit test build.

#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelRouteCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace Orvane::Maplewick::Levels;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoadResult level = LevelLoader::FromText(text, "fuzz.json");
    if (level.level.has_value() == !level.problems.empty()) std::abort();  // exactly one of the two
    for (const auto& p : level.problems)
        if (p.message.find("(expected ") == std::string::npos) std::abort();
    if (level.level) {
        const RouteReport report = LevelRouteCheck::Analyse(*level.level);
        if (report.roots.size() != level.level->roots.size()) std::abort();
    }
    const LevelListLoadResult list = LevelList::FromText(text, "levels.json");
    if (list.list.has_value() == !list.problems.empty()) std::abort();
    return 0;
}
