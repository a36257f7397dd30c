#pragma once
// Sound output through SDL2_mixer. The game hands over finished sounds (mono samples at
// kSampleRate) and plays them by id; the facade mixes them on its own channels, keeps each
// sound to its voice limit, runs the final mix through a peak limiter and switches effects and
// music on and off. Without an output device every call is a silent no-op and the game plays
// on: opening says so in one log line.
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

using SoundId = int;
constexpr SoundId kNoSound = -1;

class Audio {
public:
    /// The rate sounds are handed over at, and the mix's rate.
    static constexpr int kSampleRate = 44100;
    /// The mix never goes louder than this (about -1 dBFS).
    static constexpr float kCeiling = 0.89f;

    /// Opens the default output device (SDL_AUDIODRIVER chooses the driver, e.g. "disk" writes
    /// the mix to SDL_DISKAUDIOFILE). False, with one log line, when there is none. Main thread.
    static bool Open();
    /// Stops every sound, forgets them and closes the device. Safe when not open.
    static void Close();
    static bool IsOpen();

    /// Registers a sound with one or more variants (mono, kSampleRate, within -1..1); at most
    /// `maxVoices` of its voices sound at once, a new one fading out the oldest. Returns an id
    /// even when no device is open, so callers never need to check.
    static SoundId AddSound(std::string_view name, const std::vector<std::vector<float>>& variants, int maxVoices);
    /// Plays one variant (clamped to the ones there are) at `volume` (0..1). False when nothing
    /// plays: no device, effects off, an unknown id.
    static bool Play(SoundId id, int variant = 0, float volume = 1.0f);
    /// Voices of this sound now playing (a voice fading out after eviction no longer counts).
    static int PlayingVoices(SoundId id);

    /// A looping effect (the digging scrape): starts it silent; its volume follows
    /// SetLoopVolume from then on.
    static void StartLoop(SoundId id);
    static void SetLoopVolume(SoundId id, float volume);

    /// The music loop: one at a time, faded in; it sounds while music is on.
    static void PlayMusic(SoundId id, float volume);

    /// The player's switches. Off fades out what plays now; effects played while off are
    /// dropped, music comes back when switched on.
    static void SetEffectsOn(bool on);
    static bool EffectsOn();
    static void SetMusicOn(bool on);
    static bool MusicOn();
    /// Holds every sound while the game stands still (window in the background).
    static void SetPaused(bool paused);

    /// Seconds of mixed sound handed to the device since it was opened.
    static double ClockSeconds();
    /// Receives every mixed block after the limiter (interleaved stereo frames), on the audio
    /// thread. Tests listen to the real mix with it; an empty function stops listening.
    static void SetMixTap(std::function<void(const float* samples, int frames)> tap);
};

}  // namespace Engine
