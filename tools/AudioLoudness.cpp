// audio-loudness: the loudness over time of a recording of the game's mix (the raw float
// stereo file that SDL_AUDIODRIVER=disk writes), labelled with the cues of a --sound-trace.
// Checks: --expect-silent fails on any sound; --expect-cue NAME fails unless NAME was played
// and is heard where it was played. A sample at full scale (clipping) always fails.
//
// Usage: audio-loudness RECORDING [--trace FILE] [--window SECONDS] [--expect-silent]
//                                 [--expect-cue NAME]...
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/LoudnessMeter.h"
#include "platform/Audio.h"

namespace {

using Orvane::Maplewick::Audio::LoudnessMeter;

constexpr double kEventSeconds = 0.4;  // a cue is heard in this stretch after it is played
// Lowest rms level that counts as heard; a cue at exactly this level passes.
constexpr float kHeardDb = -45.0f;
// A linear sample value, not decibels: 1e-6 is about -120 dBFS, so tiny numerical residue still
// passes as silence.
constexpr float kSilentPeak = 1e-6f;

// The time is in seconds and is compared directly with positions in the recording, so the trace
// and the recording must start at the same moment.
struct Cue {
    double at;
    std::string name;
};

// Takes the first two words of a line as time and name and ignores the rest: "1.25 pop x" gives
// pop at 1.25 s. Lines that don't start with a number and a name are skipped, and a file that
// can't be opened gives an empty list.
std::vector<Cue> ReadTrace(const std::string& path) {
    std::vector<Cue> cues;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Cue cue;
        if (words >> cue.at >> cue.name) cues.push_back(cue);
    }
    return cues;
}

// One mark per 2 dB above -60 dBFS, at most 30: -20 dB gives (-20 + 60) / 2 = 20 marks, and -60 dB
// or less gives none.
std::string Bar(float db) {
    const int width = static_cast<int>((db + 60.0f) / 2.0f);
    return std::string(static_cast<size_t>(std::max(0, std::min(width, 30))), '#');
}

}  // namespace

// Exit codes: 0 when the checks pass, 1 when at least one fails, 2 for bad arguments or a
// recording that can't be loaded.
int main(int argc, char** argv) {
    std::string recording, tracePath;
    double window = 0.25;
    bool expectSilent = false;
    std::vector<std::string> expectCues;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Advances i, so the value is not read again as an argument of its own. A missing value
        // becomes an empty string, which for --window turns into 0 and ends in the usage message.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--trace")
            tracePath = next();
        else if (a == "--window")
            window = std::atof(next().c_str());
        else if (a == "--expect-silent")
            expectSilent = true;
        else if (a == "--expect-cue")
            expectCues.push_back(next());
        else if (recording.empty())
            recording = a;
        else {
            std::fprintf(stderr, "audio-loudness: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // windows.
    if (recording.empty() || !(window > 0.0)) {
        std::fprintf(stderr,
                     "usage: audio-loudness RECORDING [--trace FILE] [--window S] [--expect-silent] "
                     "[--expect-cue NAME]...\n");
        return 2;
    }
    std::string error;
    // Raw samples carry no header, so the channel count and rate must be given here and match the
    // mix that was recorded.
    const LoudnessMeter meter = LoudnessMeter::FromRawFile(recording, 2, Engine::Audio::kSampleRate, error);
    if (!error.empty()) {
        std::fprintf(stderr, "audio-loudness: %s\n", error.c_str());
        return 2;
    }
    const std::vector<Cue> cues = tracePath.empty() ? std::vector<Cue>{} : ReadTrace(tracePath);
    const auto whole = meter.Measure(0, meter.Seconds());
    const long clipped = meter.CountAtOrAbove(0.999f);
    std::printf("%s", fmt::format("recording {}: {:.1f} s, peak {:.1f} dBFS ({:.3f}), rms {:.1f} dBFS, samples at full "
                                  "scale: {}\n",
                                  recording, meter.Seconds(), whole.peakDb, whole.peak, whole.rmsDb, clipped)
                          .c_str());
    std::printf("%s", fmt::format("timeline ({} s windows, rms dBFS; cues played in the window):\n", window).c_str());
    const auto timeline = meter.Timeline(window);
    for (size_t w = 0; w < timeline.size(); ++w) {
        // Multiplying instead of adding up keeps rounding errors from growing along the timeline.
        // Windows include their start but not their end: with 0.25 s windows, a cue at 0.5 s is
        // listed at 0.50 and not also at 0.25.
        const double from = static_cast<double>(w) * window;
        std::string names;
        for (const Cue& c : cues)
            if (c.at >= from && c.at < from + window) names += " " + c.name;
        std::printf(
            "%s", fmt::format("  {:6.2f}  {:6.1f}  {:<30}{}\n", from, timeline[w].rmsDb, Bar(timeline[w].rmsDb), names)
                      .c_str());
    }
    if (!cues.empty()) {
        std::printf("%s", fmt::format("cues (rms over {} s from the cue, and over the {} s before it):\n",
                                      kEventSeconds, kEventSeconds)
                              .c_str());
        for (const Cue& c : cues) {
            const auto after = meter.Measure(c.at, c.at + kEventSeconds);
            // The level before the cue is there for the reader to compare; no check below uses it.
            const auto before = meter.Measure(c.at - kEventSeconds, c.at);
            std::printf("%s", fmt::format("  {:7.3f}  {:<12} {:6.1f} dBFS (before {:6.1f})\n", c.at, c.name,
                                          after.rmsDb, before.rmsDb)
                                  .c_str());
        }
    }

    // Failures are counted instead of returned at once, so one run reports all of them.
    int failures = 0;
    if (clipped > 0) {
        std::printf("FAIL: %ld samples at full scale (the mix clipped)\n", clipped);
        ++failures;
    }
    if (expectSilent && whole.peak > kSilentPeak) {
        std::printf("%s",
                    fmt::format("FAIL: expected silence, the loudest sample is {:.1f} dBFS\n", whole.peakDb).c_str());
        ++failures;
    }
    // A recording without samples has nothing above the silence limit, so it needs a check of its
    // own.
    if (expectSilent && meter.Seconds() <= 0.0) {
        std::printf("FAIL: the recording is empty: silence cannot be told from no sound device\n");
        ++failures;
    }
    // Every time the cue was played is judged separately: three plays with one too quiet add one
    // failure.
    for (const std::string& name : expectCues) {
        int played = 0;
        for (const Cue& c : cues) {
            if (c.name != name) continue;
            ++played;
            const float db = meter.Measure(c.at, c.at + kEventSeconds).rmsDb;
            if (db < kHeardDb) {
                std::printf("%s",
                            fmt::format("FAIL: {} at {:.3f} s is not heard ({:.1f} dBFS)\n", name, c.at, db).c_str());
                ++failures;
            }
        }
        // Without this count, a name missing from the trace would pass, since the loop above would
        // find nothing to judge.
        if (played == 0) {
            std::printf("FAIL: %s was never played\n", name.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
