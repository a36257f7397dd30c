#pragma once
// Every sound the game plays, by the moment it belongs to.
#include <string_view>

namespace Orvane::Maplewick::Audio {

enum class SoundCue {
    Dig,          ///< the scrape while the root moves (a loop driven by SoundBank::Digging)
    Drink,        ///< a pool is drunk: a rising gulp
    AbsorbWave,   ///< one wave of drunk liquid running along the root
    MarkerGreen,  ///< the pot's marker turns green
    Poison,       ///< poison drunk: a bubbling descent
    RockCrash,    ///< the root hits a rock: a low thud
    PlantSnap,    ///< a plant trap snaps shut
    WormCoin,     ///< the root tip reaches a worm or a coin
    SeedLand,     ///< a collected seed lands in its slot
    FruitTap,     ///< a fruit is tapped in the mini game
    CoinLand,     ///< a flying coin reaches the counter
    Win,
    Lose,
    PuzzleGlide,  ///< the prize puzzle's pieces glide home
    ButtonTap,
    Music,  ///< the calm loop under everything
};

constexpr int kSoundCueCount = static_cast<int>(SoundCue::Music) + 1;

std::string_view SoundCueName(SoundCue cue);

}  // namespace Orvane::Maplewick::Audio
