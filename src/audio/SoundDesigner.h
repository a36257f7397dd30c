#pragma once
// The recipe of every cue: which voices, at which notes and levels. Rewards that follow each
// other climb the scale, so a rising cue comes in several variants, each a pentatonic step
// above the one before.
#include <vector>

#include "audio/SoundCue.h"

namespace Orvane::Maplewick::Audio {

struct SoundDesign {
    std::vector<std::vector<float>> variants;  ///< mono samples; one unless the cue rises
    int maxVoices = 2;                         ///< voices of this cue sounding at once
    bool rises = false;                        ///< successive plays climb through the variants
    bool loops = false;                        ///< seamless loop (dig scrape, music)
};

class SoundDesigner {
public:
    /// Variants of a rising cue.
    static constexpr int kRisingSteps = 8;

    static SoundDesign Make(SoundCue cue);
};

}  // namespace Orvane::Maplewick::Audio
