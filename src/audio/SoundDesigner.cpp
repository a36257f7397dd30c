/*
 * Synthesises the game's sounds as sample buffers. Make picks the recipe for a cue; the recipe
 * places tones, noise bursts and plucks on a Synth at start times in seconds, then One or Rising
 * calls Finish and wraps the samples in a SoundDesign. Finish scales the whole mix to the recipe's
 * peak, so voice amplitudes only set the balance inside a sound, while the peak sets its level
 * against other cues. Noise seeds are fixed, so a recipe gives the same samples on each run.
 */
#include "audio/SoundDesigner.h"

#include "audio/Synth.h"

namespace Orvane::Maplewick::Audio {

namespace {

// Argument order matters: the fourth value is a level, the other four are times in seconds.
Envelope Env(float attack, float hold, float decay, float sustain, float release) {
    Envelope e;
    e.attack = attack;
    e.hold = hold;
    e.decay = decay;
    e.sustain = sustain;
    e.release = release;
    return e;
}

Tone Sine(float frequency, float amplitude, Envelope envelope) {
    Tone t;
    t.frequency = frequency;
    t.amplitude = amplitude;
    t.envelope = envelope;
    return t;
}

// Pitch moves by equal ratios in equal times, so both ends must be above zero. From 95 to 38 Hz it
// passes about 60 Hz halfway, not 66.5.
Tone Glide(float from, float to, float amplitude, Envelope envelope) {
    Tone t = Sine(from, amplitude, envelope);
    t.endFrequency = to;
    return t;
}

// A struck bar: a sine with a quickly fading overtone near four times the pitch.
Tone Marimba(float frequency, float amplitude, float ring) {
    Tone t = Sine(frequency, amplitude, Env(0.002f, ring, ring * 0.35f, 0.0f, ring * 0.3f));
    t.partialRatio = 3.93f;
    t.partialAmplitude = 0.35f;
    // The overtone drops to about 37% every 0.03 s, so it colours only the strike; ring sets how
    // long the body lasts.
    t.partialDecay = 0.03f;
    return t;
}

NoiseBurst Noise(float amplitude, Envelope envelope, float lowCut, float highCut, float endHighCut = 0.0f) {
    NoiseBurst n;
    n.amplitude = amplitude;
    n.envelope = envelope;
    n.lowCut = lowCut;
    n.highCut = highCut;
    n.endHighCut = endHighCut;
    return n;
}

// Damping acts once per period, so at equal damping a high note dies sooner than a low one. Over
// 100 periods 0.996 alone leaves about 67% and 0.998 about 82%.
Pluck String(float frequency, float amplitude, float seconds, float brightness, float damping = 0.996f) {
    Pluck p;
    p.frequency = frequency;
    p.amplitude = amplitude;
    p.seconds = seconds;
    p.brightness = brightness;
    p.damping = damping;
    return p;
}

float N(int step) {
    return Synth::Note(step);
}

// Leaves rises and loops false; a looping recipe sets loops on the result itself.
SoundDesign One(const Synth& synth, float peak, int maxVoices) {
    SoundDesign d;
    d.variants.push_back(synth.Finish(peak));
    d.maxVoices = maxVoices;
    return d;
}

// A rising cue: `make(step)` builds the variant that many pentatonic steps up.
template <class Make>
SoundDesign Rising(float peak, int maxVoices, Make make) {
    SoundDesign d;
    // Each variant is a fresh Synth with its own Finish, so the climb changes pitch but every step
    // reaches the same peak.
    for (int k = 0; k < SoundDesigner::kRisingSteps; ++k) d.variants.push_back(make(k).Finish(peak));
    d.maxVoices = maxVoices;
    d.rises = true;
    return d;
}

SoundDesign DigScrape() {
    // Soft grainy soil noise. Two long layers cross-fade around the loop so its level never
    // dips at the seam; short strokes on top give the scrape its texture.
    constexpr float kLoop = 2.4f;
    // The true here makes voices wrap and stops Finish fading the ends; d.loops below reports the
    // same fact to whoever plays the sound. Change the two together.
    Synth s(kLoop, true, 7);
    const Envelope half = Env(kLoop / 2, 0.0f, 0.0f, 1.0f, kLoop / 2);
    s.Add(0.0f, Noise(0.5f, half, 250.0f, 1400.0f));
    s.Add(kLoop / 2, Noise(0.5f, half, 250.0f, 1400.0f));
    for (int k = 0; k < 16; ++k) {
        // Sixteen strokes 0.15 s apart fill the 2.4 s loop, and the k % 3 term delays them by 0,
        // 0.04 or 0.08 s to break the even beat. Gains cycle through 0.35, 0.65, 0.55 and 0.45.
        const float at = 0.15f * static_cast<float>(k) + 0.04f * static_cast<float>(k % 3);
        const float gain = 0.35f + 0.1f * static_cast<float>((k * 7) % 4);
        s.Add(at, Noise(gain, Env(0.03f, 0.06f, 0.05f, 0.3f, 0.08f), 600.0f, 2600.0f, 1500.0f));
    }
    SoundDesign d = One(s, 0.35f, 1);
    d.loops = true;
    return d;
}

SoundDesign Drink() {
    Synth s(0.85f);
    // Each row holds a start time, then the pitches in Hz the gulp rises from and to.
    const float gulps[3][3] = {{0.0f, 170.0f, 420.0f}, {0.26f, 220.0f, 560.0f}, {0.5f, 290.0f, 720.0f}};
    for (int g = 0; g < 3; ++g) {
        Tone t =
            Glide(gulps[g][1], gulps[g][2], 1.0f - 0.2f * static_cast<float>(g), Env(0.012f, 0.14f, 0.1f, 0.3f, 0.07f));
        t.partialRatio = 2.0f;
        t.partialAmplitude = 0.3f;
        t.partialDecay = 0.06f;
        s.Add(gulps[g][0], t);
        s.Add(gulps[g][0] + 0.02f, Noise(0.25f, Env(0.01f, 0.08f, 0.05f, 0.0f, 0.05f), 200.0f, 900.0f));
    }
    return One(s, 0.45f, 2);
}

SoundDesign AbsorbWave() {
    return Rising(0.22f, 3, [](int k) {
        // The seed moves with k, so each variant gets its own noise as well as its own pitch.
        Synth s(0.5f, false, static_cast<std::uint32_t>(11 + k));
        Tone t = Glide(N(2 + k), N(4 + k), 1.0f, Env(0.12f, 0.12f, 0.2f, 0.6f, 0.22f));
        t.vibratoHz = 6.0f;
        t.vibratoDepth = 0.01f;
        s.Add(0.0f, t);
        s.Add(0.0f, Noise(0.3f, Env(0.12f, 0.1f, 0.2f, 0.5f, 0.22f), 900.0f, 2500.0f, 5000.0f));
        return s;
    });
}

SoundDesign MarkerGreen() {
    Synth s(0.75f);
    s.Add(0.0f, Marimba(N(8), 0.8f, 0.3f));
    s.Add(0.12f, Marimba(N(10), 1.0f, 0.45f));
    return One(s, 0.4f, 1);
}

SoundDesign Poison() {
    Synth s(1.6f, false, 5);
    for (int k = 0; k < 10; ++k) {
        // Ten bubbles step down from E5 to G3, each sweeping up by half its pitch. Their stages
        // add up to 0.109 s, just under the 0.11 s spacing.
        const float base = N(7 - k);
        s.Add(0.11f * static_cast<float>(k),
              Glide(base, base * 1.5f, 1.0f - 0.05f * static_cast<float>(k), Env(0.004f, 0.05f, 0.03f, 0.0f, 0.025f)));
    }
    // The stages of this voice and the noise below add up to 1.9 s and 2.0 s, more than the 1.6 s
    // buffer. In a one-shot, Write drops what lands past the end and Finish fades the last 3 ms.
    s.Add(0.0f, Glide(N(0), N(-5), 0.3f, Env(0.1f, 0.9f, 0.5f, 0.4f, 0.4f)));
    s.Add(0.0f, Noise(0.15f, Env(0.1f, 1.0f, 0.6f, 0.3f, 0.3f), 150.0f, 700.0f, 300.0f));
    return One(s, 0.4f, 1);
}

SoundDesign RockCrash() {
    Synth s(0.75f, false, 3);
    Tone body = Glide(95.0f, 38.0f, 1.0f, Env(0.002f, 0.35f, 0.12f, 0.0f, 0.15f));
    body.partialRatio = 2.3f;
    body.partialAmplitude = 0.3f;
    body.partialDecay = 0.04f;
    s.Add(0.0f, body);
    // A lowCut of 0 leaves the high-pass off, which keeps the rumble in the crash.
    s.Add(0.0f, Noise(0.8f, Env(0.001f, 0.12f, 0.05f, 0.0f, 0.08f), 0.0f, 900.0f, 150.0f));
    for (float at : {0.06f, 0.13f, 0.22f})
        s.Add(at, Noise(0.15f, Env(0.002f, 0.03f, 0.02f, 0.0f, 0.03f), 800.0f, 2500.0f));
    return One(s, 0.6f, 1);
}

SoundDesign PlantSnap() {
    Synth s(0.35f, false, 9);
    s.Add(0.0f, Noise(1.0f, Env(0.001f, 0.02f, 0.01f, 0.0f, 0.02f), 1500.0f, 7000.0f));
    s.Add(0.0f, Glide(700.0f, 140.0f, 0.7f, Env(0.001f, 0.06f, 0.03f, 0.0f, 0.04f)));
    Tone knock = Sine(220.0f, 0.5f, Env(0.001f, 0.08f, 0.03f, 0.0f, 0.05f));
    knock.partialRatio = 2.7f;
    knock.partialAmplitude = 0.4f;
    s.Add(0.05f, knock);
    return One(s, 0.5f, 1);
}

SoundDesign WormCoin() {
    return Rising(0.38f, 3, [](int k) {
        Synth s(0.55f, false, static_cast<std::uint32_t>(21 + k));
        // At k = 0 the string plays C6 and the bar E6; at k = 7 they reach E7 and A7, which puts
        // the bar's overtone near 13.8 kHz.
        s.Add(0.0f, String(N(10 + k), 1.0f, 0.3f, 0.7f, 0.995f));
        s.Add(0.07f, Marimba(N(12 + k), 0.6f, 0.3f));
        return s;
    });
}

SoundDesign SeedLand() {
    Synth s(0.6f, false, 13);
    s.Add(0.0f, Glide(180.0f, 110.0f, 0.8f, Env(0.002f, 0.08f, 0.04f, 0.0f, 0.05f)));
    s.Add(0.03f, String(N(5), 0.9f, 0.4f, 0.4f));
    s.Add(0.1f, Marimba(N(9), 0.5f, 0.3f));
    return One(s, 0.4f, 2);
}

SoundDesign FruitTap() {
    return Rising(0.38f, 3, [](int k) {
        Synth s(0.5f, false, static_cast<std::uint32_t>(31 + k));
        // The thump ignores k: only the string climbs, so every variant keeps the same knock.
        s.Add(0.0f, Glide(320.0f, 240.0f, 0.6f, Env(0.001f, 0.05f, 0.02f, 0.0f, 0.03f)));
        s.Add(0.01f, String(N(3 + k), 1.0f, 0.35f, 0.5f));
        return s;
    });
}

SoundDesign CoinLand() {
    return Rising(0.36f, 3, [](int k) {
        // Tones draw no noise, so a seed would change nothing here.
        Synth s(0.5f);
        s.Add(0.0f, Marimba(N(10 + k), 1.0f, 0.3f));
        s.Add(0.04f, Sine(N(13 + k), 0.25f, Env(0.002f, 0.12f, 0.06f, 0.0f, 0.08f)));
        return s;
    });
}

SoundDesign Win() {
    Synth s(2.6f, false, 17);
    const int arpeggio[5] = {5, 7, 8, 9, 10};
    for (int i = 0; i < 5; ++i) s.Add(0.11f * static_cast<float>(i), String(N(arpeggio[i]), 0.8f, 0.5f, 0.6f));
    // A C major chord enters at 0.55 s, one arpeggio step after the last pluck at 0.44 s.
    for (int step : {5, 7, 8, 10}) {
        Tone t = Sine(N(step), 0.35f, Env(0.05f, 1.0f, 0.6f, 0.4f, 0.6f));
        t.vibratoHz = 5.0f;
        t.vibratoDepth = 0.003f;
        s.Add(0.55f, t);
    }
    s.Add(0.6f, Marimba(N(15), 0.4f, 0.5f));
    return One(s, 0.5f, 1);
}

SoundDesign Lose() {
    Synth s(1.9f);
    const int steps[4] = {3, 2, 1, 0};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // Each note sags by 3%, about half a semitone, as it sounds; the last one is held longer
        // to close the phrase.
        Tone t = Glide(N(steps[i]), N(steps[i]) * 0.97f, 0.8f,
                       Env(0.02f, last ? 0.7f : 0.3f, 0.25f, 0.3f, last ? 0.35f : 0.25f));
        t.vibratoHz = 4.5f;
        t.vibratoDepth = 0.004f;
        s.Add(0.28f * static_cast<float>(i), t);
    }
    return One(s, 0.42f, 1);
}

SoundDesign PuzzleGlide() {
    return Rising(0.35f, 3, [](int k) {
        Synth s(0.95f, false, static_cast<std::uint32_t>(41 + k));
        s.Add(0.0f, Glide(N(5 + k), N(7 + k), 0.6f, Env(0.08f, 0.25f, 0.3f, 0.5f, 0.2f)));
        s.Add(0.0f, Noise(0.2f, Env(0.1f, 0.2f, 0.2f, 0.4f, 0.2f), 800.0f, 3000.0f));
        s.Add(0.4f, String(N(10 + k), 0.8f, 0.4f, 0.6f));
        return s;
    });
}

SoundDesign ButtonTap() {
    Synth s(0.1f);
    // Both voices have stages adding up to 0.066 s, so they finish inside the 0.1 s buffer.
    Tone click = Sine(N(12), 0.3f, Env(0.001f, 0.03f, 0.015f, 0.0f, 0.02f));
    click.partialRatio = 2.0f;
    click.partialAmplitude = 0.3f;
    s.Add(0.0f, click);
    s.Add(0.0f, Sine(180.0f, 0.4f, Env(0.001f, 0.03f, 0.015f, 0.0f, 0.02f)));
    return One(s, 0.3f, 2);
}

SoundDesign Music() {
    // 75 beats a minute, four bars of four beats, then around again. Notes that ring past the
    // end continue at the start, so the loop has no seam.
    constexpr float kBeat = 0.8f;
    Synth s(16 * kBeat, true, 23);
    const int chords[4][3] = {{-5, -2, 2}, {-6, -3, 0}, {-4, -1, 2}, {-7, -4, 1}};
    // Each bass note is its chord's lowest note five steps down, which is one octave: -5 (C3)
    // gives -10 (C2). Keep that offset when changing a chord.
    const int bass[4] = {-10, -11, -9, -12};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = 4 * kBeat * static_cast<float>(bar);
        for (int step : chords[bar]) {
            // The pad's stages add up to 7.4 s against a 3.2 s bar, so chords overlap, and those
            // running past 12.8 s wrap into the opening bars.
            Tone pad = Sine(N(step), 0.25f, Env(0.8f, 2.4f, 3.0f, 0.6f, 1.2f));
            pad.vibratoHz = 4.5f;
            pad.vibratoDepth = 0.002f;
            s.Add(at, pad);
        }
        s.Add(at, Sine(N(bass[bar]), 0.35f, Env(0.05f, 2.8f, 1.5f, 0.5f, 0.4f)));
    }
    // Pairs of beat and scale step: {2.5, 9} plays A5 at 2.5 * 0.8 = 2 s. Beats must stay below 16
    // to keep their place in the loop.
    const float melody[][2] = {{0, 7}, {1, 8},   {2.5f, 9},  {3, 8},  {4, 6},  {5, 7},  {6.5f, 5}, {8, 7},
                               {9, 9}, {10, 10}, {11.5f, 9}, {12, 8}, {13, 7}, {14, 6}, {15, 5}};
    for (const auto& note : melody)
        s.Add(note[0] * kBeat, String(N(static_cast<int>(note[1])), 0.5f, 1.2f, 0.3f, 0.998f));
    SoundDesign d = One(s, 0.16f, 1);
    d.loops = true;
    return d;
}

}  // namespace

// Synthesises from scratch on every call and caches nothing, so callers should keep the result.
SoundDesign SoundDesigner::Make(SoundCue cue) {
    switch (cue) {
        case SoundCue::Dig:
            return DigScrape();
        case SoundCue::Drink:
            return Drink();
        case SoundCue::AbsorbWave:
            return AbsorbWave();
        case SoundCue::MarkerGreen:
            return MarkerGreen();
        case SoundCue::Poison:
            return Poison();
        case SoundCue::RockCrash:
            return RockCrash();
        case SoundCue::PlantSnap:
            return PlantSnap();
        case SoundCue::WormCoin:
            return WormCoin();
        case SoundCue::SeedLand:
            return SeedLand();
        case SoundCue::FruitTap:
            return FruitTap();
        case SoundCue::CoinLand:
            return CoinLand();
        case SoundCue::Win:
            return Win();
        case SoundCue::Lose:
            return Lose();
        case SoundCue::PuzzleGlide:
            return PuzzleGlide();
        case SoundCue::ButtonTap:
            return ButtonTap();
        case SoundCue::Music:
            return Music();
    }
    // A value outside the listed cues yields a design with no variants, so check for that before
    // indexing.
    return {};
}

}  // namespace Orvane::Maplewick::Audio
