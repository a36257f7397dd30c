// Per-frame cost of the tween manager with a level's worth of tweens running at once:
// 1250 tweens (200 of them inside 50 sequences) over transforms, colours and floats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Engine.h"
#include "platform/TweenManager.h"
#include "platform/Tweens.h"
#include "core/GameNames.h"

// The game gives the engine its names at start-up; so does every benchmark.
namespace {
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);
}  // namespace

using namespace Engine;

namespace {

constexpr int kTweens = 1250;
constexpr int kSequences = 50;
constexpr int kPerSequence = 4;
constexpr float kLong = 1000;  // seconds: nothing ends while the benchmark runs

// Holds the values that the colour and float tweens write to; the transform tweens leave it alone.
struct Painted : Component {
    Color color{1, 1, 1, 1};
    float value = 0;
};

// Resets the runtime first, because the benchmark library may call BM_TweenFrame several times
// while it settles on an iteration count, and each call must start from the same scene. One object
// is made per tween: the first 1050 get a standalone tween each, the last 200 go into the
// sequences four at a time.
void Build(std::vector<GameObject*>& objects) {
    Log::SetStderr(false);
    Runtime::Reset();
    Random::Seed(11);
    Tweens::SetCapacity(kTweens, kSequences);
    objects.clear();
    GameObject* root = Runtime::CreateObject("root");
    // Off the origin, so that local and world positions differ for the third of the objects
    // parented to it.
    root->GetTransform().SetLocalPosition({1, 2, 0});
    for (int i = 0; i < kTweens; ++i) {
        GameObject* o = Runtime::CreateObject("o");
        if (i % 3 == 0) o->GetTransform().SetParent(&root->GetTransform(), false);
        o->AddComponent<Painted>();
        objects.push_back(o);
    }
    const Ease eases[] = {Ease::OutQuad,   Ease::InCubic,   Ease::OutBack,
                          Ease::InOutSine, Ease::OutBounce, Ease::OutElastic};
    const int standalone = kTweens - kSequences * kPerSequence;
    for (int i = 0; i < standalone; ++i) {
        GameObject* o = objects[static_cast<size_t>(i)];
        Transform& t = o->GetTransform();
        auto* p = o->GetComponent<Painted>();
        // Kinds repeat every 8 objects and eases every 6, so a kind meets three eases: Move, at i
        // = 0, 8 and 16, gets indices 0, 2 and 4. The punch and shake cases leave the ease unused.
        Ease e = eases[i % 6];
        switch (i % 8) {
            case 0:
                Tweens::Move(t, {5, 5, 0}, kLong).SetEase(e);
                break;
            case 1:
                Tweens::MoveLocal(t, {-5, 3, 1}, kLong).SetEase(e);
                break;
            case 2:
                Tweens::Scale(t, 3, kLong).SetEase(e);
                break;
            case 3:
                Tweens::RotateLocal(t, Vec3(0, 180, 30), kLong).SetEase(e);
                break;
            case 4:
                Tweens::Color([p] { return p->color; }, [p](Color c) { p->color = c; }, Color{0, 0, 0, 1}, kLong,
                              p->LifeToken())
                    .SetEase(e);
                break;
            case 5:
                Tweens::Float(&p->value, 10, kLong, p->LifeToken()).SetEase(e);
                break;
            case 6:
                Tweens::PunchScale(t, Vec3(0.5f), kLong, 1, 1);
                break;
            default:
                Tweens::ShakePosition(t, kLong, 0.2f, 1, 90, true);
                break;
        }
    }
    for (int s = 0; s < kSequences; ++s) {
        Sequence seq = Tweens::NewSequence();
        for (int k = 0; k < kPerSequence; ++k) {
            // Sequence objects follow the standalone ones: s = 49, k = 3 gives 1050 + 196 + 3 =
            // 1249, the last object.
            GameObject* o = objects[static_cast<size_t>(standalone + s * kPerSequence + k)];
            Transform& t = o->GetTransform();
            // 250 s, so the scale gets 125 s and the rotation is inserted at 62.5 s, while the
            // move still runs.
            float d = kLong / kPerSequence;
            switch (k) {
                case 0:
                    seq.Append(Tweens::Move(t, {0, 9, 0}, d));
                    break;
                case 1:
                    seq.Join(Tweens::Scale(t, 0.5f, d / 2));
                    break;
                case 2:
                    seq.Insert(d / 4, Tweens::RotateLocal(t, Vec3(0, 90, 0), d));
                    break;
                default:
                    seq.Append(Tweens::MoveLocalY(t, -3, d));
                    break;
            }
        }
        seq.SetEase(Ease::InCubic);
    }
}

// Takes a copy because nth_element reorders it. The index is rounded down: with 10 samples, 0.99 *
// 9 = 8.91 picks index 8, the second largest. No samples give 0.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

void BM_TweenFrame(benchmark::State& state) {
    std::vector<GameObject*> objects;
    Build(objects);
    TweenManager& manager = TweenManager::Instance();
    std::vector<double> frameUs;
    frameUs.reserve(1 << 16);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // Called directly rather than through Runtime::Step, so the rest of the engine's frame is
        // not in the sample.
        manager.Update(1.0f / 60.0f);
        auto t1 = std::chrono::steady_clock::now();
        frameUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    // Ended tweens would make later frames cheaper, so a run whose totals changed is reported as
    // an error.
    if (manager.ActiveTweens() != kTweens || manager.ActiveSequences() != kSequences)
        state.SkipWithError("tweens ended during the benchmark");
    double p50 = Percentile(frameUs, 0.50);
    state.counters["p50_us"] = p50;
    state.counters["p99_us"] = Percentile(frameUs, 0.99);
    // Divides by 1300, as a sequence counts as an item besides its four tweens; a median of 65 us
    // gives 50 ns.
    state.counters["per_item_ns"] = p50 * 1000.0 / (kTweens + kSequences);
    Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);
