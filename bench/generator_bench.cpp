// The level generator over its whole range: 1000 levels, 200 at each of five target
// difficulties. Every level is read back from its text, checked by the checker and played to a
// win by the autoplay in the real game (headless, the game's own 1/60 s frames); the run fails
// when one is not. Counters: gen_p50_ms is the median time of generating one level,
// levels_per_s the levels generated per second of generating, rejected_share the share of laid
// out candidates the checks refused, gen_cpu_p50_ms the median processor time of one level
// (what a shared machine's other work does not change), won the levels the autoplay won. The table printed after
// the run gives, per target, the medians of the measured route length, pools needed and hazards
// within one unit of the route.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/GameNames.h"
#include "core/GameStateManagerBase.h"
#include "core/LevelsInfo.h"
#include "levels/AutoPlayer.h"
#include "levels/LevelChecker.h"
#include "levels/LevelGenerator.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Engine.h"

namespace {
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);

using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

void FreshRuntime() {
    Engine::Log::SetStderr(false);
    Engine::Runtime::Reset();
    Orvane::Core::StateModule::Core::GameStateManagerBase::ResetState();
    Engine::PreferenceStore::OpenInMemory();
    Engine::Screen::SetSize(540, 960);
}

// Plays one level in a fresh game until the autoplay wins or loses it.
bool AutoplayWins(const LevelDefinition& level) {
    FreshRuntime();
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Engine::Runtime::RegisterScene("Scene1",
                                   [&level, info](Engine::Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    const RoutePlan plan = RoutePlanner::PlanBest(level);
    auto player = std::make_shared<AutoPlayer>([plan](const std::string&, int) { return plan; });
    Engine::Runtime::SetInputSource(player);
    Engine::Runtime::LoadSceneNow("Scene1");
    const double end = Engine::GameTime::Time() + 240.0;
    while (player->LevelsWon() == 0 && player->LevelsLost() == 0 && Engine::GameTime::Time() < end)
        Engine::Runtime::Step(1.0f / 60.0f);
    const bool won = player->LevelsWon() == 1 && player->LevelsLost() == 0;
    FreshRuntime();
    return won;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_GenerateCheckAndWin1000(benchmark::State& state) {
    constexpr int kTargets[] = {0, 25, 50, 75, 100};
    constexpr int kPerTarget = 200;
    for (auto _ : state) {
        std::vector<double> ms, cpuMs;
        double genSeconds = 0;
        int candidates = 0, rejected = 0, checked = 0, won = 0, levels = 0;
        std::string table = "target  length  pools_needed  near<1  (medians of 200 levels)\n";
        for (const int target : kTargets) {
            std::vector<double> length, pools, near;
            for (int i = 0; i < kPerTarget; ++i) {
                GeneratorRequest request;
                request.seed = 1000003ull * static_cast<unsigned>(target + 1) + static_cast<unsigned>(i);
                request.difficulty = target;
                const auto t0 = std::chrono::steady_clock::now();
                const double c0 = ThreadCpuSeconds();
                const GeneratedLevel g = LevelGenerator::Generate(request);
                cpuMs.push_back((ThreadCpuSeconds() - c0) * 1e3);
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                genSeconds += s;
                ms.push_back(s * 1e3);
                ++levels;
                candidates += g.candidates;
                rejected += g.rejected;
                if (!g.ok) continue;
                const auto loaded = LevelLoader::FromText(g.text, "generated.json");
                if (!loaded.Ok() || !LevelChecker::CheckLoadedLevel(*loaded.level, "generated.json", {}).empty())
                    continue;
                ++checked;
                state.PauseTiming();
                won += AutoplayWins(*loaded.level) ? 1 : 0;
                state.ResumeTiming();
                length.push_back(g.measures.routeLength);
                pools.push_back(g.measures.poolsNeeded);
                near.push_back(g.measures.hazardsNear);
            }
            char row[128];
            std::snprintf(row, sizeof row, "%6d  %6.1f  %12.0f  %6.0f\n", target, Median(length), Median(pools),
                          Median(near));
            table += row;
        }
        state.counters["levels"] = levels;
        state.counters["checked"] = checked;
        state.counters["won"] = won;
        state.counters["gen_p50_ms"] = Median(ms);
        state.counters["gen_cpu_p50_ms"] = Median(cpuMs);
        state.counters["gen_max_ms"] = *std::max_element(ms.begin(), ms.end());
        state.counters["levels_per_s"] = genSeconds > 0 ? levels / genSeconds : 0;
        state.counters["rejected_share"] = candidates > 0 ? static_cast<double>(rejected) / candidates : 0;
        std::fputs(table.c_str(), stdout);
        if (checked != levels || won != levels)
            state.SkipWithError("a generated level was refused by the checker or lost by the autoplay");
    }
}
BENCHMARK(BM_GenerateCheckAndWin1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
