// Cost of reading a level file and of the checks behind --check-levels, on the shipped
// chapter. No target: the figures tell whether loading can stay on the scene-load path.

#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelRouteCheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace Orvane::Maplewick::Levels;

namespace {

std::string LevelText(int sceneNum) {
    std::string error;
    return LevelLoader::ReadFileText(LevelChecker::DefaultLevelDir() / LevelList::SceneFileName(sceneNum), error)
        .value_or("");
}

// Records each iteration's time so the run can report its median and 99th percentile.
template <typename F>
void Timed(benchmark::State& state, F&& body) {
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        body();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    if (us.empty()) return;
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

// Scene36 is the largest level (18x120 blocks, 21 pools).
void BM_LoadDeepestLevel(benchmark::State& state) {
    const std::string text = LevelText(36);
    Timed(state, [&] { benchmark::DoNotOptimize(LevelLoader::FromText(text, "Scene36.json")); });
}
BENCHMARK(BM_LoadDeepestLevel);

void BM_RouteCheckDeepestLevel(benchmark::State& state) {
    const auto level = LevelLoader::FromText(LevelText(36), "Scene36.json").level.value();
    Timed(state, [&] { benchmark::DoNotOptimize(LevelRouteCheck::Analyse(level)); });
}
BENCHMARK(BM_RouteCheckDeepestLevel);

void BM_CheckShippedFolder(benchmark::State& state) {
    Timed(state, [&] { benchmark::DoNotOptimize(LevelChecker::Check(LevelChecker::DefaultLevelDir())); });
}
BENCHMARK(BM_CheckShippedFolder)->Unit(benchmark::kMillisecond);

}  // namespace
