// Headless autoplay of every chapter in the level list: every level scene is loaded, the route is
// planned from its level file, the autoplayer drags the root through the pools into the
// finishing water, taps the fruit and presses on to the next level, at the game's own fixed
// 1/60 s frame. `ratio` is simulated seconds per wall-clock second (the goal is at least 1000;
// the timing includes every level's scene build and teardown, not the chapter's first); p50_us and
// p99_us are the wall time of one frame; per_item_ns is the wall time per simulated frame;
// ratio_cpu is `ratio` on the processor time of the thread, which other work on a shared machine
// does not change.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/GameStateManagerBase.h"
#include "levels/AutoPlayer.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Engine.h"
#include "core/GameNames.h"

// The game gives the engine its names at start-up; so does every benchmark.
namespace {
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);
}  // namespace

namespace {

using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

struct Chapter {
    std::shared_ptr<LevelsInfo> info = std::make_shared<LevelsInfo>();
    std::vector<std::pair<std::string, LevelDefinition>> levels;
};

Chapter LoadChapter() {
    Chapter c;
    const auto dir = LevelChecker::DefaultLevelDir();
    auto list = LevelList::FromFile(dir / LevelList::FileName, LevelList::FileName);
    if (!list.list) return c;
    for (int n : list.list->SceneNums()) {
        auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(n), LevelList::SceneFileName(n));
        if (!loaded.Ok()) continue;
        c.info->levels.push_back({n});
        c.levels.emplace_back("Scene" + std::to_string(n), *loaded.level);
    }
    return c;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FreshRuntime() {
    Engine::Log::SetStderr(false);
    Engine::Runtime::Reset();
    Orvane::Core::StateModule::Core::GameStateManagerBase::ResetState();
    Engine::PreferenceStore::OpenInMemory();
    Engine::Screen::SetSize(540, 960);
}

void BM_AutoplayChapter(benchmark::State& state) {
    const Chapter chapter = LoadChapter();
    const int levelCount = static_cast<int>(chapter.levels.size());
    constexpr float kFrame = 1.0f / 60.0f;
    std::vector<double> frameUs;
    double simSeconds = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long frames = 0;
    bool allWon = levelCount > 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshRuntime();
        for (const auto& [name, level] : chapter.levels) {
            Engine::Runtime::RegisterScene(
                name, [&chapter, &level](Engine::Scene& s) { LevelSceneBuilder::BuildLevel(s, level, chapter.info); });
        }
        auto player = std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(LevelChecker::DefaultLevelDir()));
        Engine::Runtime::SetInputSource(player);
        Engine::Runtime::LoadSceneNow(chapter.levels.front().first);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const double simStart = Engine::GameTime::Time();
        // Generous bound: a level takes about 10 to 25 simulated seconds.
        const double simEnd = simStart + 120.0 * levelCount;
        while (player->LevelsWon() < levelCount && player->LevelsLost() == 0 && Engine::GameTime::Time() < simEnd) {
            const auto f0 = std::chrono::steady_clock::now();
            Engine::Runtime::Step(kFrame);
            frameUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - f0).count());
            ++frames;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        simSeconds += Engine::GameTime::Time() - simStart;
        allWon = allWon && player->LevelsWon() == levelCount && player->LevelsLost() == 0;
    }
    if (!allWon) state.SkipWithError("the autoplayer did not win every level of the chapter");
    std::sort(frameUs.begin(), frameUs.end());
    auto pct = [&](double p) {
        return frameUs.empty() ? 0.0 : frameUs[static_cast<size_t>(p * static_cast<double>(frameUs.size() - 1))];
    };
    state.counters["ratio"] = wallSeconds > 0 ? simSeconds / wallSeconds : 0;
    state.counters["ratio_cpu"] = cpuSeconds > 0 ? simSeconds / cpuSeconds : 0;
    state.counters["p50_us"] = pct(0.5);
    state.counters["p99_us"] = pct(0.99);
    state.counters["per_item_ns"] = frames > 0 ? wallSeconds * 1e9 / static_cast<double>(frames) : 0;
    state.counters["sim_s"] = simSeconds / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    FreshRuntime();
}

BENCHMARK(BM_AutoplayChapter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// Planning alone: the route of every listed level, as the autoplayer plans it once per level
// scene. per_item_ns is the time of one level's plan; worst_level_ms the mean time of the level
// that takes longest (the goal is under 20 ms), worst_scene its scene number, and
// worst_level_cpu_ms that level's processor time (what the plan costs on a machine that other
// work also uses).
void BM_PlanChapter(benchmark::State& state) {
    const Chapter chapter = LoadChapter();
    size_t found = 0;
    double seconds = 0;
    std::vector<double> perLevel(chapter.levels.size(), 0.0);
    std::vector<double> perLevelCpu(chapter.levels.size(), 0.0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < chapter.levels.size(); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = ThreadCpuSeconds();
            const RoutePlan plan = RoutePlanner::PlanBest(chapter.levels[i].second);
            perLevelCpu[i] += ThreadCpuSeconds() - c0;
            perLevel[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            found += plan.found ? 1 : 0;
            benchmark::DoNotOptimize(plan.waypoints.data());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!perLevel.empty()) {
        const auto worst = std::max_element(perLevel.begin(), perLevel.end()) - perLevel.begin();
        state.counters["worst_level_ms"] =
            perLevel[static_cast<size_t>(worst)] * 1e3 / static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["worst_scene"] = chapter.info->levels[static_cast<size_t>(worst)].sceneNum;
        state.counters["worst_level_cpu_ms"] = *std::max_element(perLevelCpu.begin(), perLevelCpu.end()) * 1e3 /
                                               static_cast<double>(std::max<int64_t>(1, state.iterations()));
    }
    if (found != chapter.levels.size() * static_cast<size_t>(state.iterations()))
        state.SkipWithError("a level of the chapter has no route");
    state.counters["per_item_ns"] =
        seconds * 1e9 / (static_cast<double>(chapter.levels.size()) * static_cast<double>(state.iterations()));
}

BENCHMARK(BM_PlanChapter)->Unit(benchmark::kMillisecond);

}  // namespace
