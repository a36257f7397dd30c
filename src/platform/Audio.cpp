#include "platform/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Log.h"
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif
#include "platform/PeakLimiter.h"

namespace Engine {

namespace {

constexpr int kChannels = 32;
constexpr int kMusicChannel = 0;  // reserved: effects never take it
constexpr int kBufferFrames = 1024;
constexpr int kEvictFadeMs = 25;      // a voice pushed out by a newer one fades, never cuts
constexpr int kSwitchOffFadeMs = 60;  // effects switched off
constexpr int kMusicFadeInMs = 1500;
constexpr int kMusicFadeOutMs = 500;
constexpr float kLimiterRelease = 0.15f;

struct Sound {
    std::string name;
    int maxVoices = 1;
    // Interleaved stereo at the mix format; the chunks point into these buffers.
    std::vector<std::vector<float>> data;
    // An empty list marks a sound that can never play, such as one registered without a device;
    // Play and the loop and music starts check for it.
    std::vector<Mix_Chunk*> chunks;
    bool looping = false;  // asked to loop; it sounds while effects are on
    // The channel the loop runs on, or -1 while it has none.
    int loopChannel = -1;
    float loopVolume = 0.0f;
};

// What was last started on a channel. An entry is not cleared when its sound ends by itself, so it
// counts only while Mix_Playing also says the channel is busy.
struct Voice {
    SoundId id = kNoSound;
    unsigned long long order = 0;
    bool loop = false;
    long long startFrame = 0;  // the mix clock when it was started
};

struct State {
    bool open = false;
    bool effectsOn = true;
    bool musicOn = true;
    std::vector<std::unique_ptr<Sound>> sounds;
    Voice voices[kChannels];
    unsigned long long order = 0;
    SoundId music = kNoSound;
    float musicVolume = 0.0f;
    // Written by the audio thread and read by the callers of Play and ClockSeconds, hence atomic.
    std::atomic<long long> mixedFrames{0};
    std::mutex tapMutex;
    std::function<void(const float*, int)> tap;
    PeakLimiter limiter{Audio::kCeiling, kLimiterRelease, Audio::kSampleRate};
};

State& S() {
    static State state;
    return state;
}

// Clamps to 0..1 and rounds to SDL_mixer's 0..128 scale: 0.7 gives 89.6, plus 0.5 is 90.1, so 90.
int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// An id is the index into the sound list. Sounds are only appended until Close empties the list,
// so an id stays good until then.
Sound* Find(SoundId id) {
    auto& sounds = S().sounds;
    if (id < 0 || id >= static_cast<int>(sounds.size())) return nullptr;
    return sounds[static_cast<size_t>(id)].get();
}

// Runs on the audio thread after SDL_mixer has summed the channels (in float, unclamped).
void PostMix(void*, Uint8* stream, int length) {
    State& s = S();
    auto* samples = reinterpret_cast<float*>(stream);
    // The length is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    s.limiter.Process(samples, static_cast<size_t>(frames), 2);
    s.mixedFrames += frames;
    // The lock is held while the tap runs, so a tap must not call SetMixTap, and a slow one holds
    // up the audio thread.
    std::lock_guard<std::mutex> lock(s.tapMutex);
    if (s.tap) s.tap(samples, frames);
}

// A channel that is still fading out counts as playing, so it is not handed out until its fade
// ends.
int FreeChannel() {
    for (int ch = kMusicChannel + 1; ch < kChannels; ++ch)
        if (!Mix_Playing(ch)) return ch;
    return -1;
}

void StartLoopChannel(Sound& sound) {
    if (sound.chunks.empty() || sound.loopChannel >= 0) return;
    const int ch = FreeChannel();
    // With no channel free the loop stays silent, but its looping flag remains set, so the next
    // time effects are switched on it is tried again.
    if (ch < 0) return;
    Mix_Volume(ch, ToMixVolume(sound.loopVolume));
    if (Mix_PlayChannel(ch, sound.chunks[0], -1) < 0) return;
    sound.loopChannel = ch;
    // The missing id and the loop mark keep this channel out of the voice count and out of
    // eviction.
    S().voices[ch] = {kNoSound, 0, true, 0};
}

void StartMusicChannel() {
    State& s = S();
    Sound* music = Find(s.music);
    if (!music || music->chunks.empty()) return;
    // A fade-out still running would halt the channel under the new start.
    if (Mix_FadingChannel(kMusicChannel) == MIX_FADING_OUT) Mix_HaltChannel(kMusicChannel);
    if (Mix_Playing(kMusicChannel)) return;
    Mix_Volume(kMusicChannel, ToMixVolume(s.musicVolume));
    Mix_FadeInChannel(kMusicChannel, music->chunks[0], -1, kMusicFadeInMs);
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// ALSA's library prints its complaints (no card, no default device) straight to stderr, a good
// eight lines on a machine without sound. Its messages go to the verbose log instead; the game's
// own line says that it plays silently.
void AlsaMessage(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug(fmt::format("Sound library (ALSA {}:{} {}, error {}): {}", file ? file : "?", line,
                           function ? function : "?", err, text));
}

void QuietAlsa() {
    // SDL loads ALSA itself when it needs it; the handler is set on the same loaded library.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return;  // no ALSA: nothing to quieten (kept loaded otherwise)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaMessage);
}
#else
void QuietAlsa() {}
#endif

}  // namespace

bool Audio::Open() {
    State& s = S();
    if (s.open) return true;
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(fmt::format("No sound: {}; the game plays silently", SDL_GetError()));
        return false;
    }
    // Float mixing sums without clamping, so the limiter below sees the true peaks.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Log::Info(fmt::format("No sound: {}; the game plays silently", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannel + 1);
    s.mixedFrames = 0;
    s.limiter = PeakLimiter(kCeiling, kLimiterRelease, kSampleRate);
    Mix_SetPostMix(PostMix, nullptr);
    s.open = true;
    // Sounds registered before the device opened stay silent; the game registers after Open.
    return true;
}

void Audio::Close() {
    State& s = S();
    if (s.open) {
        // Order matters: playback stops and the hook goes first, then the chunks are freed while
        // the mixer is open. The sample buffers belong to the sounds and must last until the list
        // is cleared below.
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        for (auto& sound : s.sounds)
            for (Mix_Chunk* chunk : sound->chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The reset also runs without a device, since sounds can be registered and switches changed
    // while closed.
    s.open = false;
    s.sounds.clear();
    for (Voice& v : s.voices) v = {};
    s.music = kNoSound;
    s.effectsOn = true;
    s.musicOn = true;
    SetMixTap({});
}

bool Audio::IsOpen() {
    return S().open;
}

SoundId Audio::AddSound(std::string_view name, const std::vector<std::vector<float>>& variants, int maxVoices) {
    State& s = S();
    auto sound = std::make_unique<Sound>();
    sound->name = std::string(name);
    sound->maxVoices = std::max(1, maxVoices);
    if (s.open) {
        for (const auto& mono : variants) {
            if (mono.empty()) continue;
            std::vector<float> stereo(mono.size() * 2);
            for (size_t i = 0; i < mono.size(); ++i)
                stereo[2 * i] = stereo[2 * i + 1] = std::clamp(mono[i], -1.0f, 1.0f);
            Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stereo.data()),
                                                 static_cast<Uint32>(stereo.size() * sizeof(float)));
            if (!chunk) continue;
            // Moving the vector keeps its heap buffer in place, so the chunk's pointer into it
            // stays valid. Copying here would leave the chunk pointing at freed memory.
            sound->data.push_back(std::move(stereo));
            sound->chunks.push_back(chunk);
        }
    }
    s.sounds.push_back(std::move(sound));
    return static_cast<SoundId>(s.sounds.size() - 1);
}

bool Audio::Play(SoundId id, int variant, float volume) {
    State& s = S();
    Sound* sound = Find(id);
    if (!s.open || !s.effectsOn || !sound || sound->chunks.empty()) return false;
    // Keep to the voice limit: the oldest voices of this sound make way, fading out.
    for (int playing = PlayingVoices(id); playing >= sound->maxVoices; --playing) {
        int oldest = -1;
        for (int ch = kMusicChannel + 1; ch < kChannels; ++ch) {
            const Voice& v = s.voices[ch];
            if (v.id == id && !v.loop && Mix_Playing(ch) && (oldest < 0 || v.order < s.voices[oldest].order))
                oldest = ch;
        }
        // A voice can end on the audio thread between the count and this search, leaving nothing
        // to evict.
        if (oldest < 0) break;
        // A voice not mixed yet has made no sound: it goes at once instead of fading in a
        // burst of plays that would otherwise all sound together for the fade's length.
        if (s.voices[oldest].startFrame == s.mixedFrames.load())
            Mix_HaltChannel(oldest);
        else
            Mix_FadeOutChannel(oldest, kEvictFadeMs);
        // Clearing the id drops the voice from the count at once, although its channel stays busy
        // until the fade ends. With a limit of 2 and two playing, one is evicted and the new voice
        // makes two again.
        s.voices[oldest].id = kNoSound;
    }
    const int ch = FreeChannel();
    if (ch < 0) return false;  // every channel busy: this sound is dropped, nothing is cut
    // Out-of-range variants take the nearest one: 5 of three variants plays index 2.
    const int index = std::clamp(variant, 0, static_cast<int>(sound->chunks.size()) - 1);
    Mix_Volume(ch, ToMixVolume(volume));
    if (Mix_PlayChannel(ch, sound->chunks[static_cast<size_t>(index)], 0) < 0) return false;
    s.voices[ch] = {id, ++s.order, false, s.mixedFrames.load()};
    return true;
}

int Audio::PlayingVoices(SoundId id) {
    State& s = S();
    if (!s.open) return 0;
    int count = 0;
    for (int ch = kMusicChannel + 1; ch < kChannels; ++ch) {
        const Voice& v = s.voices[ch];
        if (v.id == id && !v.loop && Mix_Playing(ch)) ++count;
    }
    return count;
}

void Audio::StartLoop(SoundId id) {
    Sound* sound = Find(id);
    if (!S().open || !sound) return;
    sound->looping = true;
    sound->loopVolume = 0.0f;
    // With effects off only the request is recorded; SetEffectsOn starts the loop later.
    if (S().effectsOn) StartLoopChannel(*sound);
}

void Audio::SetLoopVolume(SoundId id, float volume) {
    Sound* sound = Find(id);
    if (!sound) return;
    // Kept even while the loop has no channel; StartLoopChannel applies it when the loop gets one.
    sound->loopVolume = volume;
    if (S().open && sound->loopChannel >= 0) Mix_Volume(sound->loopChannel, ToMixVolume(volume));
}

void Audio::PlayMusic(SoundId id, float volume) {
    State& s = S();
    if (!s.open || !Find(id)) return;
    // StartMusicChannel leaves a busy channel alone, so a different track must be halted here
    // first. Asking for the current track lets it run on.
    if (s.music != id && Mix_Playing(kMusicChannel)) Mix_HaltChannel(kMusicChannel);
    s.music = id;
    s.musicVolume = volume;
    if (s.musicOn) StartMusicChannel();
}

void Audio::SetEffectsOn(bool on) {
    State& s = S();
    if (s.effectsOn == on) return;
    s.effectsOn = on;
    if (!s.open) return;
    if (on) {
        for (auto& sound : s.sounds)
            if (sound->looping) StartLoopChannel(*sound);
        return;
    }
    for (int ch = kMusicChannel + 1; ch < kChannels; ++ch) {
        if (Mix_Playing(ch)) Mix_FadeOutChannel(ch, kSwitchOffFadeMs);
        // Cleared while the channel still fades, so these voices no longer count towards any
        // limit.
        s.voices[ch] = {};
    }
    // Loops stop with the rest and start again (silent) when effects come back.
    for (auto& sound : s.sounds) sound->loopChannel = -1;
}

bool Audio::EffectsOn() {
    return S().effectsOn;
}

// The chosen track is remembered while music is off. Switching on starts it from its beginning
// with the fade-in rather than resuming where it stopped.
void Audio::SetMusicOn(bool on) {
    State& s = S();
    if (s.musicOn == on) return;
    s.musicOn = on;
    if (!s.open) return;
    if (on)
        StartMusicChannel();
    else if (Mix_Playing(kMusicChannel))
        Mix_FadeOutChannel(kMusicChannel, kMusicFadeOutMs);
}

bool Audio::MusicOn() {
    return S().musicOn;
}

// Only the channels are held, not the device: PostMix keeps running, so the clock goes on over the
// silence.
void Audio::SetPaused(bool paused) {
    if (!S().open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

double Audio::ClockSeconds() {
    return static_cast<double>(S().mixedFrames.load()) / kSampleRate;
}

// Waits for a tap call in progress, so once this returns the old function is no longer running.
void Audio::SetMixTap(std::function<void(const float* samples, int frames)> tap) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.tapMutex);
    s.tap = std::move(tap);
}

}  // namespace Engine
