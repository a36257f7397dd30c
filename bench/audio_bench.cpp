// The sounds are synthesised when the window opens, before the first frame: the time to make
// every cue (and the music loop alone, the largest) is start-up time the player waits. The goal
// is under 150 ms for all of them (p50_us below 150000). Times are the thread's processor time,
// so a busy shared machine does not blur them. `ratio` is seconds of sound made per second of
// work.
#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "audio/SoundDesigner.h"
#include "platform/Audio.h"

namespace {

using namespace Orvane::Maplewick::Audio;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class Make>
void Measure(benchmark::State& state, Make make) {
    std::vector<double> us;
    double made = 0.0, spent = 0.0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        const double seconds = make();
        const double took = ThreadSeconds() - t0;
        us.push_back(took * 1e6);
        made += seconds;
        spent += took;
    }
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["ratio"] = spent > 0.0 ? made / spent : 0.0;
}

double SecondsOf(const SoundDesign& d) {
    double samples = 0.0;
    for (const auto& v : d.variants) samples += static_cast<double>(v.size());
    return samples / Engine::Audio::kSampleRate;
}

void BM_SynthesiseEveryCue(benchmark::State& state) {
    Measure(state, [] {
        double seconds = 0.0;
        for (int c = 0; c < kSoundCueCount; ++c) seconds += SecondsOf(SoundDesigner::Make(static_cast<SoundCue>(c)));
        return seconds;
    });
}
BENCHMARK(BM_SynthesiseEveryCue)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SynthesiseMusic(benchmark::State& state) {
    Measure(state, [] { return SecondsOf(SoundDesigner::Make(SoundCue::Music)); });
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
