#pragma once
// The game's sound list: synthesises every cue once when the game starts (on a worker thread, so
// the first frame does not wait for it), hands the sounds to the audio facade and plays them by
// cue. The player's switches are stored as "SoundOpen" and
// "MusicOpen" (missing: on) and read when the bank loads. Rising cues climb one step for each
// play that follows the last within kChainSeconds. Calls are silent no-ops until Load (tests,
// headless runs) and when no device is open.
#include <string>

#include "audio/SoundCue.h"

namespace Orvane::Maplewick::Audio {

class SoundBank {
public:
    /// Plays that follow each other closer than this climb the scale.
    static constexpr double kChainSeconds = 1.5;

    /// Synthesises and registers every cue and starts the music, if the facade has a device;
    /// applies the stored switches either way. `tracePath` (may be empty) receives one line
    /// "<seconds of mixed sound> <cue>" per cue played, to line a recording up with the game.
    static void Load(const std::string& tracePath = {});
    /// As Load, but the synthesis runs on a worker thread: the sounds (and the music) start at
    /// the first Poll after it is done, and cues played before then are silent.
    static void LoadInBackground(const std::string& tracePath = {});
    /// On the main thread, once a frame: hands the sounds made in the background to the facade
    /// once they are ready. True when the bank is loaded.
    static bool Poll();
    /// Forgets the sounds, after waiting for a background synthesis (the facade closes
    /// separately).
    static void Unload();
    static bool Loaded();

    /// Plays a cue; returns the variant chosen (the step of a rising cue), or -1 when nothing
    /// was played.
    static int Play(SoundCue cue);
    /// The root moved: keeps the digging scrape sounding, louder the more often it is called.
    static void Digging();

    static bool IsSoundOpen();
    static void SetSoundOpen(bool open);
    static bool IsMusicOpen();
    static void SetMusicOpen(bool open);
};

}  // namespace Orvane::Maplewick::Audio
