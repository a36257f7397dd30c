/*
 * Gives each cue a fixed name, which SoundBank uses both to register the sound and to write its
 * trace lines. Changing a name therefore changes the trace as well.
 */
#include "audio/SoundCue.h"

namespace Orvane::Maplewick::Audio {

// The views point at string literals, so they stay valid for the whole run. The switch has no
// default, which lets compilers warn when a new cue lacks a name.
std::string_view SoundCueName(SoundCue cue) {
    switch (cue) {
        case SoundCue::Dig:
            return "Dig";
        case SoundCue::Drink:
            return "Drink";
        case SoundCue::AbsorbWave:
            return "AbsorbWave";
        case SoundCue::MarkerGreen:
            return "MarkerGreen";
        case SoundCue::Poison:
            return "Poison";
        case SoundCue::RockCrash:
            return "RockCrash";
        case SoundCue::PlantSnap:
            return "PlantSnap";
        case SoundCue::WormCoin:
            return "WormCoin";
        case SoundCue::SeedLand:
            return "SeedLand";
        case SoundCue::FruitTap:
            return "FruitTap";
        case SoundCue::CoinLand:
            return "CoinLand";
        case SoundCue::Win:
            return "Win";
        case SoundCue::Lose:
            return "Lose";
        case SoundCue::PuzzleGlide:
            return "PuzzleGlide";
        case SoundCue::ButtonTap:
            return "ButtonTap";
        case SoundCue::Music:
            return "Music";
    }
    // Reached only by a value outside the listed cues, such as a number cast to the enum.
    return "Unknown";
}

}  // namespace Orvane::Maplewick::Audio
