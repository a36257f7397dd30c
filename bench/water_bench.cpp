// Root effects: scheduling an absorbing wave costs one delayed call per segment, and the frames
// while the six finishing-water waves run along a long root stay cheap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/FunctionDelayUtility.h"
#include "core/LevelContext.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootPart.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "core/GameNames.h"

// The game gives the engine its names at start-up; so does every benchmark.
namespace {
// Measures two sides of RootEffectHandler::AbsorbWater on a straight root made of ready-placed
// parts: the call itself, and the frames that follow when several waves overlap. Both benchmarks
// get their root from BuildRoot, which resets the runtime first, and both reset it again at the
// end. The returned handler is a plain pointer to a component of that runtime, so it is used only
// between those two resets.
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);
}  // namespace

namespace {
using Clock = std::chrono::steady_clock;
using namespace Orvane::Maplewick;

RootEffectHandler* BuildRoot(int segments) {
    Engine::Log::SetStderr(false);
    Engine::Runtime::Reset();
    auto& context = *Engine::Runtime::CreateObject("Level")->AddComponent<CoreFramework::LevelContext>();
    Engine::GameObject* root = Engine::Runtime::CreateObject("Root");
    auto* creator = root->AddComponent<RootCreator>(context);
    RootCreator::Settings placed;
    for (int i = 0; i < segments; ++i) {
        Engine::GameObject* obj = Engine::Runtime::CreateObject("Part");
        obj->GetTransform().SetParent(&root->GetTransform());
        obj->GetTransform().SetPosition({0, -0.11f * static_cast<float>(i), 0});
        auto* part = obj->AddComponent<RootPart>();
        Engine::ParticleEffect::Settings burst;
        burst.burstCount = 2;
        part->waterAbsorbingParticle = obj->AddComponent<Engine::ParticleEffect>(std::move(burst));
        // The parts are handed over as already placed, so a root of any length is ready without
        // digging. The list must be complete before Configure receives it below.
        placed.placedParts.push_back(part);
    }
    creator->Configure(placed);
    auto* effects = root->AddComponent<RootEffectHandler>(context);
    effects->Configure({creator, 2, 0.05f});
    context.pot.Set(Engine::Runtime::CreateObject("FlowerPot")->AddComponent<FlowerPotAnimationHandler>());
    // One frame runs here so that work done by the new components on their first frame stays out
    // of the timings.
    Engine::Runtime::Step(1.0f / 60);
    return effects;
}

void BM_AbsorbingWave_Schedule(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RootEffectHandler* effects = BuildRoot(n);
    double ns = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        effects->AbsorbWater(1);
        ns += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        state.PauseTiming();
        // These 120 frames are 2 seconds of game time. Without them the calls scheduled by earlier
        // iterations would pile up and weigh on later ones.
        for (int i = 0; i < 120; ++i) Engine::Runtime::Step(1.0f / 60);  // the wave plays out
        state.ResumeTiming();
    }
    // Divides by segments as well as iterations: 60,000,000 ns over 1000 iterations on 600
    // segments is 100 ns per segment. Similar figures for 150 and 600 segments mean that the cost
    // grows in proportion to length.
    state.counters["per_item_ns"] = ns / (static_cast<double>(state.iterations()) * n);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_AbsorbingWave_Schedule)->Arg(150)->Arg(600)->Unit(benchmark::kMicrosecond);

// Six waves 0.4 s apart along 600 segments, as the finishing water starts them: frame times.
void BM_FinishingWaves_Frame(benchmark::State& state) {
    RootEffectHandler* effects = BuildRoot(600);
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        // The delays run from 0 to 2.0 seconds, so the last wave starts about halfway through the
        // 240 timed frames, which cover 4 seconds. That leaves it some 2 seconds to finish before
        // the next iteration uses the same root.
        for (int k = 0; k < 6; ++k)
            Orvane::Core::Utility::FunctionDelayUtility::CallDelayed([effects] { effects->AbsorbWater(1); },
                                                                     static_cast<float>(k) * 0.4f);
        state.ResumeTiming();
        for (int f = 0; f < 240; ++f) {
            auto t0 = Clock::now();
            Engine::Runtime::Step(1.0f / 60);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
    }
    std::sort(us.begin(), us.end());
    // Three iterations of 240 frames give 720 samples, so the median is index 360 and the 99th
    // percentile index 712.
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    Engine::Runtime::Reset();
}
BENCHMARK(BM_FinishingWaves_Frame)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
