#include "audio/SoundBank.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <fstream>
#include <future>
#include <system_error>
#include <vector>

#include "audio/DigScrape.h"
#include "audio/SoundDesigner.h"
#include "core/StaticRegistry.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"

namespace Orvane::Maplewick::Audio {

namespace {

// Players' saved switches are found by these keys; under a new key the stored choice would be
// missed and the sound would be on again.
constexpr const char* kSoundKey = "SoundOpen";
constexpr const char* kMusicKey = "MusicOpen";
constexpr float kMusicVolume = 0.6f;  // under the effects, never over them

// Where a rising cue stands in its climb: the time of its last play and the step it used. A step
// of -1 means it has not played yet.
struct Chain {
    double last = -1.0;
    int step = -1;
};

struct Bank {
    bool loaded = false;
    std::array<Engine::SoundId, kSoundCueCount> ids{};
    std::array<bool, kSoundCueCount> rises{};
    std::array<int, kSoundCueCount> variants{};
    std::array<Chain, kSoundCueCount> chains{};
    std::ofstream trace;
    std::future<std::vector<SoundDesign>> pending;  // the synthesis on its worker
};

Bank& B() {
    static Bank bank;
    return bank;
}

void Trace(SoundCue cue) {
    Bank& b = B();
    // Stamped with the audio clock, not game time, and flushed line by line so the file is up to
    // date while the game runs.
    if (b.trace.is_open())
        b.trace << fmt::format("{:.3f} {}\n", Engine::Audio::ClockSeconds(), SoundCueName(cue)) << std::flush;
}

// The variant a rising cue plays now: one step up while plays follow closely, else the first.
int NextStep(SoundCue cue) {
    Bank& b = B();
    const auto i = static_cast<size_t>(cue);
    if (!b.rises[i]) return 0;
    Chain& chain = b.chains[i];
    const double now = Engine::GameTime::UnscaledTime();
    // With 5 variants, plays at 10.0, 11.0, 12.4 and 14.0 seconds give steps 0, 1, 2 and 0, as the
    // last gap is over 1.5. A long run stays on the top variant. A clock that has gone back also
    // starts afresh.
    const bool follows = chain.step >= 0 && now >= chain.last && now - chain.last <= SoundBank::kChainSeconds;
    chain.step = follows ? std::min(chain.step + 1, b.variants[i] - 1) : 0;
    chain.last = now;
    return chain.step;
}

// First use: nothing loaded, no trace, every climb at its foot.
const bool kBankRegistered =
    CoreFramework::StaticRegistry::Register("SoundBank", CoreFramework::StaticScope::Process, [] {
        SoundBank::Unload();
        B().chains = {};
    });

}  // namespace

namespace {

std::vector<SoundDesign> SynthesiseAll() {
    std::vector<SoundDesign> designs;
    designs.reserve(kSoundCueCount);
    for (int c = 0; c < kSoundCueCount; ++c) designs.push_back(SoundDesigner::Make(static_cast<SoundCue>(c)));
    return designs;
}

// Hands the made sounds to the facade and starts the dig loop and the music.
void Register(const std::vector<SoundDesign>& designs) {
    Bank& b = B();
    for (int c = 0; c < kSoundCueCount; ++c) {
        const auto cue = static_cast<SoundCue>(c);
        const SoundDesign& design = designs[static_cast<size_t>(c)];
        b.ids[static_cast<size_t>(c)] = Engine::Audio::AddSound(SoundCueName(cue), design.variants, design.maxVoices);
        b.rises[static_cast<size_t>(c)] = design.rises;
        b.variants[static_cast<size_t>(c)] = static_cast<int>(design.variants.size());
        b.chains[static_cast<size_t>(c)] = {};
    }
    b.loaded = true;
    Engine::Button::onAnyClick = [] { SoundBank::Play(SoundCue::ButtonTap); };
    Engine::Audio::StartLoop(b.ids[static_cast<size_t>(SoundCue::Dig)]);
    Engine::Audio::PlayMusic(b.ids[static_cast<size_t>(SoundCue::Music)], kMusicVolume);
}

// Applies the stored switches; false when there is nothing to load (loaded, or no device).
bool BeginLoad(const std::string& tracePath) {
    Bank& b = B();
    Engine::Audio::SetEffectsOn(SoundBank::IsSoundOpen());
    Engine::Audio::SetMusicOn(SoundBank::IsMusicOpen());
    if (b.loaded || b.pending.valid() || !Engine::Audio::IsOpen()) return false;
    if (!tracePath.empty()) {
        b.trace.open(tracePath, std::ios::trunc);
        if (!b.trace) Engine::Log::Warning(fmt::format("Cannot write the sound trace {}", tracePath));
    }
    return true;
}

}  // namespace

void SoundBank::Load(const std::string& tracePath) {
    if (!BeginLoad(tracePath)) {
        Poll();  // a background load already under way is finished here
        if (B().pending.valid()) Register(B().pending.get());
        return;
    }
    Register(SynthesiseAll());
}

void SoundBank::LoadInBackground(const std::string& tracePath) {
#ifdef __EMSCRIPTEN__
    // The browser build has no worker threads (and its sound starts at the first tap anyway).
    Load(tracePath);
#else
    if (!BeginLoad(tracePath)) return;
    try {
        B().pending = std::async(std::launch::async, SynthesiseAll);
    } catch (const std::system_error&) {
        Register(SynthesiseAll());  // no thread to be had: made at once, as before
    }
#endif
}

bool SoundBank::Poll() {
    Bank& b = B();
    if (b.pending.valid() && b.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Register(b.pending.get());
    }
    return b.loaded;
}

void SoundBank::Unload() {
    Bank& b = B();
    if (b.pending.valid()) b.pending.wait();  // the worker must not outlive what it writes for
    b.pending = {};
    b.loaded = false;
    Engine::Button::onAnyClick = nullptr;
    if (b.trace.is_open()) b.trace.close();
}

bool SoundBank::Loaded() {
    return B().loaded;
}

int SoundBank::Play(SoundCue cue) {
    Bank& b = B();
    // The two loops are never played as one-shots; Load starts both.
    if (!b.loaded || cue == SoundCue::Dig || cue == SoundCue::Music) return -1;
    const int step = NextStep(cue);
    if (!Engine::Audio::Play(b.ids[static_cast<size_t>(cue)], step)) return -1;
    Trace(cue);
    return step;
}

void SoundBank::Digging() {
    Bank& b = B();
    // With effects off no activity builds up, so switching them on does not bring in a scrape from
    // earlier moves.
    if (!b.loaded || !Engine::Audio::EffectsOn()) return;
    auto& scrape = Engine::Runtime::System<DigScrape>();
    scrape.SetSound(b.ids[static_cast<size_t>(SoundCue::Dig)]);
    // One trace line for each start of the scrape, not for each move.
    if (scrape.Moved()) Trace(SoundCue::Dig);
}

bool SoundBank::IsSoundOpen() {
    return Engine::PreferenceStore::GetInt(kSoundKey, 1) != 0;
}

// Stored for the next Load and applied to the facade at once.
void SoundBank::SetSoundOpen(bool open) {
    Engine::PreferenceStore::SetInt(kSoundKey, open ? 1 : 0);
    Engine::Audio::SetEffectsOn(open);
}

bool SoundBank::IsMusicOpen() {
    return Engine::PreferenceStore::GetInt(kMusicKey, 1) != 0;
}

void SoundBank::SetMusicOpen(bool open) {
    Engine::PreferenceStore::SetInt(kMusicKey, open ? 1 : 0);
    Engine::Audio::SetMusicOn(open);
}

}  // namespace Orvane::Maplewick::Audio
