// Root growth: three roots of 600 segments each, every root accepting one dig point per frame
// (its tunnel cut, its segments placed and re-tapered, every segment easing toward its target).
// Frame cost is the main thread's CPU time, so that other work on a shared machine does not show
// up as frame cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "core/LevelContext.h"
#include "core/FunctionDelayUtility.h"
#include "platform/Engine.h"
#include "platform/KeyedCurve.h"
#include "platform/PhysicsLayers.h"
#include "roots/RootCreator.h"
#include "roots/RootPart.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"
#include "core/GameNames.h"

// The game gives the engine its names at start-up; so does every benchmark.
namespace {
// Grows three roots side by side through one terrain and measures the CPU time of single frames
// once the roots are long. Each root has a Path that supplies dig points, a DiggingController that
// receives them and a RootCreator whose parts are counted. Scene::Build sets this up and runs
// frames until the roots have their starting length; the benchmark then times further calls of the
// same Scene::Frame. Build must come before Frame, which indexes the vectors that Build fills.
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);
}  // namespace

namespace {
double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}
using Engine::Vec2;
using Engine::Vec3;
using Orvane::Maplewick::RootCreator;
using Orvane::Maplewick::Digging::DiggingController;

constexpr int kRoots = 3;
constexpr int kSegments = 600;
constexpr float kStep = 0.3f;  // one accepted dig point: ceil(0.3 / 0.11) = 3 segments
constexpr float kDt = 1.0f / 60.0f;
constexpr int kMeasuredFrames = 100;

// A serpentine path through one root's strip of soil: runs of 6 units, 0.6 apart.
struct Path {
    float left;
    float top;
    int index = 0;
    Vec2 Next() {
        // Counting up first skips index 0, the place where Build puts the root's start. Index 1
        // gives x = 0.3 in run 0, index 19 gives 5.7, and index 20 begins run 1 at x = 6, 0.6
        // lower, from where x falls again. The step at a turn is therefore about 0.67 long, not
        // 0.3.
        ++index;
        constexpr int perRun = 20;
        const int run = index / perRun, along = index % perRun;
        const float x = (run % 2 == 0) ? along * kStep : (perRun - along) * kStep;
        return {left + 1 + x, top - 0.5f - run * 0.6f};
    }
};

// Index r means the same root in all three vectors, so they must be filled together. The pointers
// are not owned here: the components belong to objects created through the runtime.
struct Scene {
    std::vector<DiggingController*> diggers;
    std::vector<RootCreator*> creators;
    std::vector<Path> paths;

    void Build() {
        Engine::Log::SetStderr(false);
        Engine::Runtime::Reset();
        Engine::PhysicsLayers::Reset();
        Engine::Runtime::BeginBatch();
        auto& context = *Engine::Runtime::CreateObject("Level")->AddComponent<CoreFramework::LevelContext>();
        Engine::GameObject* ground = Engine::Runtime::CreateObject("Terrain");
        ground->GetTransform().SetPosition({0, -16, 0});
        DestructibleTerrain::Settings grid;
        grid.material = std::make_shared<Engine::Material>("Soil");
        grid.columns = 8 * kRoots;
        grid.rows = 16;
        ground->AddComponent<DestructibleTerrain>(std::move(grid));
        const Engine::KeyedCurve curve{{0, 0.3f, 0, 0}, {1, 1, 0, 0}, {2, 1.2f, 0, 0}};
        for (int r = 0; r < kRoots; ++r) {
            Engine::GameObject* root = Engine::Runtime::CreateObject("Root");
            auto* creator = root->AddComponent<RootCreator>(context);
            auto* digger = root->AddComponent<DiggingController>(context);
            Engine::GameObject* start = Engine::Runtime::CreateObject("Start");
            start->GetTransform().SetParent(&root->GetTransform());
            // Paths lie 8 units apart and each uses x from left + 1 to left + 7, so root 0 ends at
            // 7 and root 1 begins at 9, and the tunnels' centre lines stay 2 units apart.
            paths.push_back(Path{8.0f * r, 0});
            start->GetTransform().SetPosition({8.0f * r + 1, -0.5f, 0});
            digger->Configure({&start->GetTransform(), 0.3f, 0.1f});
            RootCreator::Settings settings;
            settings.digging = digger;
            settings.thickness = curve;
            creator->Configure(std::move(settings));
            Engine::GameObject* tip = Engine::Runtime::CreateObject("RootHead");
            tip->GetTransform().SetParent(&root->GetTransform());
            tip->AddComponent<Orvane::Maplewick::Digging::RootHead>(context)->Configure({creator, nullptr});
            diggers.push_back(digger);
            creators.push_back(creator);
        }
        Engine::Runtime::EndBatch();
        Engine::Runtime::Step(kDt);
        while (creators.front()->RootParts().size() < kSegments) Frame();
        Engine::Runtime::Step(kDt);  // the last handled points finish
    }
    // Gives each root one point before the single Step, so one timed frame covers all three. As
    // the roots receive equal numbers of points on paths of the same shape, Build's loop watches
    // only the first root's part count.
    void Frame() {
        for (int r = 0; r < kRoots; ++r) diggers[r]->AddDigPoint(paths[r].Next());
        Engine::Runtime::Step(kDt);
    }
};

// Takes a copy so that sorting leaves the caller's samples in order. The position is rounded down:
// for 500 samples, 0.50 picks index 249 and 0.99 picks index 494. The vector must not be empty,
// since size() - 1 would wrap round.
double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

void BM_RootGrowth_ThreeRootsOneDigPointPerFrame(benchmark::State& state) {
    std::vector<double> us;
    for (auto _ : state) {
        // A new scene for each iteration makes every run of 100 frames start from the same length;
        // otherwise the roots would go on growing from one iteration to the next.
        state.PauseTiming();
        Scene scene;
        scene.Build();
        state.ResumeTiming();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const double t0 = ThreadMicros();
            scene.Frame();
            us.push_back(ThreadMicros() - t0);
        }
        benchmark::DoNotOptimize(scene.creators.front()->RootParts().size());
    }
    state.counters["p50_us"] = Percentile(us, 0.50);
    state.counters["p99_us"] = Percentile(us, 0.99);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_RootGrowth_ThreeRootsOneDigPointPerFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
