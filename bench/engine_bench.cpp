// Engine overhead: a frame with many components, and a frame that resumes many delayed calls.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/FunctionDelayUtility.h"
#include "platform/Engine.h"
#include "core/GameNames.h"

// The game gives the engine its names at start-up; so does every benchmark.
namespace {
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);
}  // namespace

namespace {
using Clock = std::chrono::steady_clock;

struct Empty : Engine::Component {
    void Update() override {}
};

constexpr int kCount = 10000;

void BM_Components_EmptyUpdateFrame(benchmark::State& state) {
    Engine::Log::SetStderr(false);
    Engine::Runtime::Reset();
    for (int i = 0; i < kCount; ++i) Engine::Runtime::CreateObject("c")->AddComponent<Empty>();
    Engine::Runtime::Step(1.0f / 60);
    double ns = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Engine::Runtime::Step(0);  // zero dt: no physics steps, just the frame
        ns += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    }
    state.counters["per_item_ns"] = ns / (static_cast<double>(state.iterations()) * kCount);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_Components_EmptyUpdateFrame)->Unit(benchmark::kMicrosecond);

void BM_DelayedCalls_ResumeFrame(benchmark::State& state) {
    Engine::Log::SetStderr(false);
    Engine::Runtime::Reset();
    long long ran = 0;
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kCount; ++i)
            Orvane::Core::Utility::FunctionDelayUtility::CallDelayed([&ran] { ++ran; }, 0.0f);
        state.ResumeTiming();
        auto t0 = Clock::now();
        Engine::Runtime::Step(1.0f / 60);  // resumes all of them
        ns += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    }
    benchmark::DoNotOptimize(ran);
    state.counters["per_item_ns"] = ns / (static_cast<double>(state.iterations()) * kCount);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_DelayedCalls_ResumeFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
