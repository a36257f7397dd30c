// Per-frame cost of the camera rig and the canvas UI in a scene of many other components, and
// the latency of the pointer-over-UI test the touch input asks every touch-down.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/CameraNoise.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UIEventSystem.h"
#include "platform/VirtualCamera.h"
#include "core/GameNames.h"

// The game gives the engine its names at start-up; so does every benchmark.
namespace {
// The comma expression calls TellEngine while this file's globals are initialised, ahead of the
// BENCHMARK registrations below, and then yields true. Nothing reads the flag, hence maybe_unused.
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);
}  // namespace

namespace {
using Clock = std::chrono::steady_clock;
using namespace Engine;

// Overrides nothing, so it adds to the number of components in the scene without any update code
// of its own.
struct Filler : Component {};
constexpr int kFiller = 10000;

void BuildFiller() {
    for (int i = 0; i < kFiller; ++i) Runtime::CreateObject("segment")->AddComponent<Filler>();
}

// Adds 131 objects to the filler: a main camera, three virtual cameras, a canvas, six bars, and
// ten cells with a label each per bar. It is kept apart from BuildFiller so that frames can be
// timed before and after it.
void BuildRigAndUI() {
    auto* main = Runtime::CreateObject("Main Camera");
    main->SetTag(Camera::kMainCameraTag);
    main->AddComponent<Camera>();
    main->AddComponent<CameraBrain>();
    auto profile = std::make_shared<NoiseProfile>();
    profile->position[0] = {{1.0f, 0.1f}, {7.0f, 0.02f}};
    for (int i = 0; i < 3; ++i) {
        auto* v = Runtime::CreateObject("vcam");
        // Priorities 10, 11 and 12 differ, so no two cameras tie.
        v->AddComponent<VirtualCamera>()->SetPriority(10 + i);
        auto* n = v->AddComponent<CameraNoise>();
        n->SetProfile(profile);
    }
    auto* canvas = Runtime::CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int row = 0; row < 6; ++row) {
        auto* bar = Runtime::CreateObject("bar");
        bar->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rt = bar->AddComponent<RectTransform>();
        rt->sizeDelta = {500, 80};
        // Bar centres run from -270 to 180 in steps of 90, which leaves 10 units between bars 80
        // high.
        rt->SetAnchoredPosition({0, row * 90.0f - 270});
        bar->AddComponent<HorizontalLayoutGroup>()->spacing = 4;
        // Ten cells of 44 with nine gaps of 4 take 476 units, which fits the bar's 500.
        for (int i = 0; i < 10; ++i) {
            auto* cell = Runtime::CreateObject("cell");
            cell->GetTransform().SetParent(&bar->GetTransform(), false);
            cell->AddComponent<RectTransform>()->sizeDelta = {44, 44};
            cell->AddComponent<Image>()->cornerRadius = 8;
            auto* label = Runtime::CreateObject("label");
            label->GetTransform().SetParent(&cell->GetTransform(), false);
            label->AddComponent<RectTransform>()->StretchToParent();
            label->AddComponent<Text>()->SetText("7");
        }
    }
}

// Sorts the caller's vector in place, and the ratio below relies on that order. It needs at least
// one sample: with 200, p50 reads index 100 and p99 index 198.
void Report(benchmark::State& state, std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

double FrameMicros() {
    auto t0 = Clock::now();
    Runtime::Step(1.0f / 60);
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// ratio: a frame with rig and UI over the same frame without them.
void BM_Frame_CameraRigAndCanvas(benchmark::State& state) {
    Log::SetStderr(false);
    Runtime::Reset();
    BuildFiller();
    Runtime::Step(1.0f / 60);
    std::vector<double> base;
    for (int i = 0; i < 200; ++i) base.push_back(FrameMicros());
    BuildRigAndUI();
    // This first frame with the new objects is not timed, so one-off work in it stays out of the
    // samples.
    Runtime::Step(1.0f / 60);
    std::vector<double> us;
    for (auto _ : state) us.push_back(FrameMicros());
    std::sort(base.begin(), base.end());
    Report(state, us);
    // Both vectors are sorted by now, so this divides median by median: 250 us over a base of 200
    // us gives 1.25.
    state.counters["ratio"] = us[us.size() / 2] / base[base.size() / 2];
    Runtime::Reset();
}
BENCHMARK(BM_Frame_CameraRigAndCanvas)->Unit(benchmark::kMicrosecond);

void BM_IsPointerOverUI(benchmark::State& state) {
    Log::SetStderr(false);
    Runtime::Reset();
    BuildFiller();
    BuildRigAndUI();
    Runtime::Step(1.0f / 60);
    InputState::PushMouseMove({270, 480});
    std::vector<double> us;
    bool over = false;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Folding each answer into one flag, which is handed to DoNotOptimize after the loop,
        // keeps the calls from being optimised away. The final value is only a parity and means
        // nothing.
        over ^= UIEventSystem::IsPointerOverUI(UIEventSystem::kMousePointerId);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    benchmark::DoNotOptimize(over);
    Report(state, us);
    Runtime::Reset();
}
BENCHMARK(BM_IsPointerOverUI)->Unit(benchmark::kMicrosecond);
}  // namespace
