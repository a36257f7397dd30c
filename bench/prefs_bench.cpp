// Start-up cost of the preference store on hostile files of the largest size it reads: a file
// nested deep (refused), a mebibyte of keys (loaded). Counters: p50_us, the median time of one
// Open; peak_mb, how far one Open raised the peak memory of a fresh child process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameNames.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {
// Opens the preference store on a file of a chosen shape and reports time and memory. The
// benchmark functions only choose the text; OpenFile does the work for them in a directory named
// after the process id. It measures memory first, in a forked child, then times Open in a loop
// that restores the file before each round.
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string Nested(std::size_t bytes) {
    return std::string(bytes / 2, '[') + std::string(bytes / 2, ']');
}
std::string ManyKeys(std::size_t bytes) {
    std::string s = "{";
    // Stopping 32 bytes short leaves room for the last entry and the 10-byte tail: with a
    // five-digit i an entry has 17 characters, so the text has at most bytes - 33 + 17 + 10 =
    // bytes - 6. The subtraction is unsigned, so bytes must be at least 32.
    for (int i = 0; s.size() < bytes - 32; ++i) s += fmt::format("\"k{}\": {}, ", i, i);
    return s + "\"last\": 1}";
}

long MaxRssKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Peak memory one Open adds, in a child of its own so that nothing earlier hides it.
double PeakGrowthMiB(const fs::path& dir) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const long before = MaxRssKiB();
        Engine::PreferenceStore::Open(dir.string());
        const long grown = MaxRssKiB() - before;
        (void)!::write(fds[1], &grown, sizeof grown);
        ::_exit(0);
    }
    ::close(fds[1]);
    // If fork fails or the child ends before it writes, the read meets end of file and this preset
    // stays, giving -1024 / 1024 = -1, the same result as a failed pipe. That end of file comes
    // only because the parent has closed its own write end.
    long grown = -1024;
    (void)!::read(fds[0], &grown, sizeof grown);
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return static_cast<double>(grown) / 1024.0;
}

void OpenFile(benchmark::State& state, const std::string& text) {
    Engine::Log::SetStderr(false);
    const fs::path dir = fs::temp_directory_path() / fmt::format("maplewick-prefs-bench-{}", ::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto write = [&] { std::ofstream(dir / "prefs.json", std::ios::binary) << text; };
    write();
    const double peak = PeakGrowthMiB(dir);
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        // Open can take a damaged prefs.json away, so the directory is emptied and the file
        // written again before each round, with the benchmark's timer paused.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        write();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        Engine::PreferenceStore::Open(dir.string());
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us.empty() ? 0 : us[us.size() / 2];
    state.counters["peak_mb"] = peak;
    Engine::PreferenceStore::OpenInMemory();
    fs::remove_all(dir);
}

void BM_Prefs_Nested400KB(benchmark::State& state) {
    OpenFile(state, Nested(400 * 1024));
}
void BM_Prefs_Nested1MiB(benchmark::State& state) {
    OpenFile(state, Nested(Engine::PreferenceStore::kMaxFileBytes));
}
void BM_Prefs_ManyKeys1MiB(benchmark::State& state) {
    OpenFile(state, ManyKeys(Engine::PreferenceStore::kMaxFileBytes));
}
void BM_Prefs_Typical(benchmark::State& state) {
    OpenFile(state, R"({"coins": 120, "currentLevel": 4, "FlowerCount": 2, "FlowerTypeCount": 1})");
}

}  // namespace

// With a fixed count the library makes no trial runs to find one, so the forked memory measurement
// is not repeated for them.
BENCHMARK(BM_Prefs_Nested400KB)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Prefs_Nested1MiB)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Prefs_ManyKeys1MiB)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Prefs_Typical)->Unit(benchmark::kMillisecond)->Iterations(50);
