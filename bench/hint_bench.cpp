// The first hint on a level: from the fail card's request to the route being ready on the main
// thread (planned on the worker, handed back through the dispatcher), on the deepest shipped
// level and on the first one. p50_us and p99_us are that wait in wall time; plan_us is the
// median time the worker spent planning; ratio is the median wait over the median plan time (the
// worker's hand-off and polling on top of the planning itself). BM_PlanDirect is the planner
// called on the main thread, for comparison.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/GameNames.h"
#include "core/MainThreadDispatcher.h"
#include "core/StaticRegistry.h"
#include "levels/HintPlanner.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/RoutePlanner.h"
#include "platform/Engine.h"

namespace {
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);

using namespace Orvane::Maplewick::Levels;
using Orvane::Core::Threading::MainThreadDispatcher;

std::shared_ptr<const LevelDefinition> Load(int sceneNum) {
    const auto dir = LevelChecker::DefaultLevelDir();
    auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(sceneNum), LevelList::SceneFileName(sceneNum));
    return loaded.Ok() ? std::make_shared<const LevelDefinition>(*loaded.level) : nullptr;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_FirstHint(benchmark::State& state) {
    const int sceneNum = static_cast<int>(state.range(0));
    const auto level = Load(sceneNum);
    if (!level) {
        state.SkipWithError("level file does not load");
        return;
    }
    Engine::Log::SetStderr(false);
    Engine::Runtime::Reset();
    CoreFramework::StaticRegistry::ResetAll();
    Engine::PreferenceStore::OpenInMemory();
    MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
    const std::string scene = "Scene" + std::to_string(sceneNum);
    std::vector<double> waitUs;
    std::vector<double> planUs;
    for (auto _ : state) {
        HintPlanner::Forget();
        const auto t0 = std::chrono::steady_clock::now();
        HintPlanner::Request(scene, level);
        // The main thread goes on with its frames; each drains the dispatcher.
        while (!HintPlanner::PlanOf(scene)) {
            dispatcher->Update();
            std::this_thread::yield();
        }
        waitUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        planUs.push_back(HintPlanner::PlanSeconds(scene) * 1e6);
        if (!HintPlanner::PlanOf(scene)->found) state.SkipWithError("no route");
    }
    std::sort(waitUs.begin(), waitUs.end());
    state.counters["p50_us"] = waitUs[waitUs.size() / 2];
    state.counters["p99_us"] = waitUs[std::min(waitUs.size() - 1, waitUs.size() * 99 / 100)];
    state.counters["plan_us"] = Median(planUs);
    state.counters["ratio"] = Median(waitUs) / std::max(Median(planUs), 1e-9);
    Engine::Runtime::Reset();
    CoreFramework::StaticRegistry::ResetAll();
}
BENCHMARK(BM_FirstHint)->Arg(36)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlanDirect(benchmark::State& state) {
    const auto level = Load(static_cast<int>(state.range(0)));
    if (!level) {
        state.SkipWithError("level file does not load");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(RoutePlanner::PlanBest(*level));
}
BENCHMARK(BM_PlanDirect)->Arg(36)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
