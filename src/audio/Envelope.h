#pragma once
// The loudness shape of one voice: a rise from silence, a fall toward a sustain level while
// it holds, and a release back to silence. It is exactly zero before it starts and from its
// end on, so a voice never begins or stops with a jump (a click).

namespace Orvane::Maplewick::Audio {

struct Envelope {
    float attack = 0.005f;  ///< seconds from 0 to full
    float hold = 0.1f;      ///< seconds after the attack before the release starts
    float decay = 0.1f;     ///< time constant of the fall toward `sustain` while holding; 0: no fall
    float sustain = 0.0f;   ///< level the hold falls toward (0..1)
    float release = 0.05f;  ///< seconds from the level at the hold's end down to 0

    float Length() const { return attack + hold + release; }
    /// The level at `t` seconds after the start, within 0..1.
    float At(float t) const;
};

}  // namespace Orvane::Maplewick::Audio
