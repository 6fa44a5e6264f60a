// Nature and room loops. Each is a continuous noise bed (folded at the seam) plus a layer of
// events (drops, bubbles, crackles, chirps, key clicks) placed around the loop and wrapped past
// its end, so the texture never shows where it repeats.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/LoopBed.h"
#include "platform/audio/synth/StateVariableFilter.h"
#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

using namespace tb::dsp;

namespace {

// Settings worked out once per clip. The length in frames and the length in seconds describe the
// same loop, so beds and event layers built from either agree on where it ends.
struct Loop {
    float seconds;
    float intensity;
    int64_t length;
};

// The lower bound of 1 second matters because Sea and Rain divide by the loop's seconds. The
// default of 8 s at 48 kHz gives 384000 frames.
Loop Prepare(const AmbienceParams& p) {
    const float seconds = Param(p.seconds, 1, 60, 8);
    return {seconds, Param(p.intensity, 0, 1, 0.5f), Frames(seconds)};
}

// A random start for an event. Scaling by length - 1 keeps the result on or before the last frame;
// at the 60 s limit that is 2879999, still small enough for a float to hold exactly.
int64_t AnyFrame(Rng& rng, const Loop& loop) {
    return static_cast<int64_t>(rng.Value() * static_cast<float>(loop.length - 1));
}

// A leaky sum of white noise, which tilts it towards the bass: at 48 kHz the corner is near 23 Hz.
// The leak of 0.997 stops the sum drifting away; for noise within ±1 it cannot pass 0.03 / 0.003 =
// 10. The caller owns the state and must keep it from one frame to the next.
float BrownStep(float& state, Rng& rng) {
    state = 0.997f * state + 0.03f * Noise(rng);
    return state;
}

}  // namespace

// One envelope, wave(), drives the surf's brightness, its level and the foam, so they rise and
// break together. There is no event layer to balance against, so the bed goes to FinishLoop
// without a ScaleToRms.
std::shared_ptr<AudioClip> Sea(const AmbienceParams& p) {
    // The random choices below draw from this one generator in turn, so adding, removing or
    // reordering a draw changes what follows it for the same seed.
    Rng rng(p.seed);
    const Loop loop = Prepare(p);
    const float intensity = loop.intensity;
    // Waves fit the loop exactly; each has its own size, blended into the next.
    const int waves = std::max(1, static_cast<int>(std::round(loop.seconds / 4.5f)));
    // An 8 s loop rounds 1.78 up to 2 waves of 4 s. A 1 s loop would round to 0, so the floor of
    // one wave also prevents a division by zero here.
    const float period = loop.seconds / static_cast<float>(waves);
    std::vector<float> sizes(static_cast<size_t>(waves));
    for (float& w : sizes) w = rng.Range(0.6f, 1.0f);
    // Starts the loop at a random point within a wave instead of in the trough.
    const float offset = rng.Range(0.0f, period);
    auto wave = [&](float t) {
        const float ph = (t + offset) / period;
        const float whole = std::floor(ph);
        const float u = ph - whole;
        // Wave numbers repeat after the last one, so wave(t + seconds) equals wave(t). Adding
        // waves before the second modulo also brings a negative number into range: with 2 waves,
        // -1 becomes 1.
        const int k = ((static_cast<int>(whole) % waves) + waves) % waves;
        // A cosine blend from this wave's size at u = 0 to the next one's at u = 1. The last wave
        // blends towards the first, so there is no step at the loop's end.
        const float size = sizes[k] + (sizes[(k + 1) % waves] - sizes[k]) * (0.5f - 0.5f * std::cos(kPi * u));
        // A slow build and a quicker collapse.
        const float q = std::pow(u, 1.6f);
        // Runs from 0.2 of the size in the trough to the full size at q = 0.5. That is u = 0.65,
        // so a 4 s wave builds for about 2.6 s and falls in 1.4 s.
        return size * (0.2f + 0.8f * std::pow(0.5f - 0.5f * std::cos(2 * kPi * q), 1.5f));
    };
    StateVariableFilter lp1(400, 0.6f), lp2(400, 0.6f), rumble(120, 0.7f), foamBand(3500, 0.5f),
        foamTop(8000, 0.7f);
    float brown = 0;
    // Counts calls, not loop time. Starting at 0 makes the first call compute w and the cutoffs
    // before anything uses them.
    int64_t n = 0;
    float w = 0;
    std::vector<float> s = MakeLoopBed(loop.length, [&](float t) {
        // The swell moves over seconds: following it every 16 frames is plenty.
        if ((n++ & 15) == 0) {
            w = wave(t);
            // At intensity 0.5 a full wave (w = 1) opens the filters to 2750 Hz, while w = 0.12,
            // the trough between the smallest waves, leaves them near 350 Hz.
            const float cutoff = 250 + (1500 + 2000 * intensity) * std::pow(w, 1.5f);
            lp1.Set(cutoff, 0.6f);
            lp2.Set(cutoff, 0.6f);
        }
        const float x = Noise(rng);
        // Two low-passes in series cut twice as steeply as one, so both need the same cutoff. The
        // surf keeps at least 0.4 of its level between waves.
        const float surf = lp2.Process(lp1.Process(x).low).low * (0.4f + 0.6f * w);
        // The breaking crest fizzes: a soft band of noise that follows the wave, not white hiss.
        const float foam = foamTop.Process(foamBand.Process(x).band).low * w * w * (0.3f + 0.5f * intensity);
        return surf + 0.5f * rumble.Process(BrownStep(brown, rng)).low + foam;
    });
    return FinishLoop(NameOr(p.name, "sea"), std::move(s), SoundKind::Ambience);
}

// A swelling band of noise between 1200 and 9000 Hz with a steady low patter under it, then a
// separate layer of drops mixed on top.
std::shared_ptr<AudioClip> Rain(const AmbienceParams& p) {
    Rng rng(p.seed);
    const Loop loop = Prepare(p);
    // A whole number of swells per loop lets the sine meet itself at the seam. For 8 s, 2.67
    // rounds to 3 swells, or 0.375 Hz.
    const float swellHz = std::max(1.0f, std::round(loop.seconds / 3)) / loop.seconds;
    const float swellPhase = rng.Range(0.0f, 2 * kPi);
    Biquad hp = Biquad::HighPass(1200), lp = Biquad::LowPass(9000);
    StateVariableFilter patter(600, 0.7f);
    std::vector<float> s = MakeLoopBed(loop.length, [&](float t) {
        const float x = Noise(rng);
        const float swell = 1 + 0.12f * std::sin(2 * kPi * swellHz * t + swellPhase);
        return lp.Process(hp.Process(x)) * swell + 0.35f * patter.Process(x).low;
    });
    // The drops have fixed amplitudes, so this level sets the balance between bed and drops. It
    // has to come before they are mixed.
    ScaleToRms(s, 0.05f + 0.05f * loop.intensity);

    // Drops: on water a tiny rising plink, on leaves and stone a tick; most are faint.
    std::vector<float> drops(s.size());
    // At 8 s and intensity 0.5 this is 8 * 185 = 1480 drops.
    const int count = static_cast<int>(loop.seconds * (70 + 230 * loop.intensity));
    for (int i = 0; i < count; ++i) {
        const int64_t at = AnyFrame(rng, loop);
        const float v = rng.Value();
        // The cube favours faint drops: v = 0.5 gives 0.125, against a peak of 0.65 at v = 1.
        const float amp = 0.05f + 0.6f * v * v * v;
        if (rng.Value() < 0.55f) {
            const float f = rng.Range(1400.0f, 4800.0f);
            AddTone(drops, at,
                    {.freq = f,
                     .endFreq = f * rng.Range(1.1f, 1.5f),
                     .glide = 0.004f,
                     .amp = amp,
                     .attack = 0.0002f,
                     .decay = rng.Range(0.003f, 0.01f)},
                    true);
        } else {
            AddBurst(drops, at,
                     {.amp = amp * 0.9f,
                      .attack = 0.00005f,
                      .decay = rng.Range(0.0004f, 0.0015f),
                      .highpass = rng.Range(1500.0f, 4000.0f),
                      .lowpass = 12000},
                     rng, true);
        }
    }
    Mix(s, drops);
    return FinishLoop(NameOr(p.name, "rain"), std::move(s), SoundKind::Ambience);
}

// Three band-passes share one noise source and wander independently, over filtered brown noise.
// Bubbles go in a buffer of their own.
std::shared_ptr<AudioClip> River(const AmbienceParams& p) {
    Rng rng(p.seed);
    const Loop loop = Prepare(p);
    // Running water: bands of noise whose centres wander, over a low rush.
    const float centres[] = {380, 760, 1400};
    const float weights[] = {1, 0.7f, 0.45f};
    // The first frame's update sets these filters again, so the Q that is heard is the 1.6 passed
    // to Set in the loop.
    StateVariableFilter bands[] = {StateVariableFilter(380, 1.6f), StateVariableFilter(760, 1.6f),
                                   StateVariableFilter(1400, 1.6f)};
    Wander drift[] = {Wander(rng, 0.08f, 0.3f), Wander(rng, 0.08f, 0.3f), Wander(rng, 0.08f, 0.3f)};
    Wander level(rng, 0.5f, 2.0f);
    StateVariableFilter rush(180, 0.7f);
    float brown = 0;
    int64_t n = 0;
    std::vector<float> s = MakeLoopBed(loop.length, [&](float) {
        const bool update = (n++ & 15) == 0;
        const float x = Noise(rng);
        float y = 0;
        for (int b = 0; b < 3; ++b) {
            // Drawn on every frame, even when the filter is not updated, so the drift keeps its
            // pace whatever the update interval.
            const float d = drift[b].Next();
            // The drift is in octaves: d = 1 moves the 380 Hz band up to about 576 Hz, and d = -1
            // down to about 251 Hz.
            if (update) bands[b].Set(centres[b] * std::pow(2.0f, 0.6f * d), 1.6f);
            y += weights[b] * bands[b].Process(x).band;
        }
        return y * (0.8f + 0.2f * level.Next()) + 0.6f * rush.Process(BrownStep(brown, rng)).low;
    });
    ScaleToRms(s, 0.1f);

    // Bubbles popping up through the current, each rising in pitch as it closes.
    std::vector<float> bubbles(s.size());
    const int count = static_cast<int>(loop.seconds * (45 + 110 * loop.intensity));
    for (int i = 0; i < count; ++i) {
        const int64_t at = AnyFrame(rng, loop);
        const float v = rng.Value();
        // Squaring v crowds the bubbles towards the low end: v = 0.5 gives 585 Hz, v = 1 gives
        // 1500 Hz.
        const float f0 = 280 + 1220 * v * v;
        AddTone(bubbles, at,
                {.freq = f0,
                 .endFreq = f0 * rng.Range(1.15f, 1.6f),
                 .glide = rng.Range(0.008f, 0.02f),
                 .amp = rng.Range(0.05f, 0.35f),
                 .attack = 0.0008f,
                 .decay = rng.Range(0.008f, 0.03f)},
                true);
    }
    Mix(s, bubbles);
    return FinishLoop(NameOr(p.name, "river"), std::move(s), SoundKind::Ambience);
}

// Single crackles, fading runs and wood snaps share one buffer, so their amplitudes are relative
// to one another and to the bed's level set before the mix.
std::shared_ptr<AudioClip> Fire(const AmbienceParams& p) {
    Rng rng(p.seed);
    const Loop loop = Prepare(p);
    const float intensity = loop.intensity;
    // The body of the fire: a flickering low rumble and a breathy roar.
    StateVariableFilter rumble(160, 0.7f), roar(1200, 0.6f);
    Wander flicker(rng, 0.08f, 0.3f), breath(rng, 0.2f, 0.8f);
    float brown = 0;
    std::vector<float> s = MakeLoopBed(loop.length, [&](float) {
        const float low = rumble.Process(BrownStep(brown, rng)).low * (1 + 0.5f * flicker.Next());
        return low + 0.15f * roar.Process(Noise(rng)).band * (0.7f + 0.3f * breath.Next());
    });
    ScaleToRms(s, 0.06f + 0.04f * intensity);

    std::vector<float> crackle(s.size());
    // Draws a new decay and high-pass for each crackle, so those within a run differ in colour as
    // well as level.
    auto addCrackle = [&](int64_t at, float amp) {
        AddBurst(crackle, at,
                 {.amp = amp,
                  .attack = 0.00002f,
                  .decay = rng.Range(0.0002f, 0.0012f),
                  .highpass = rng.Range(1500.0f, 5000.0f),
                  .lowpass = 14000},
                 rng, true);
    };
    const int singles = static_cast<int>(loop.seconds * (6 + 14 * intensity));
    for (int i = 0; i < singles; ++i) {
        const float v = rng.Range(0.1f, 0.9f);
        addCrackle(AnyFrame(rng, loop), v * v);
    }
    // Sap boiling out: quick runs of crackles, fading.
    const int bursts = std::max(1, static_cast<int>(loop.seconds * (0.6f + 1.6f * intensity)));
    for (int i = 0; i < bursts; ++i) {
        int64_t at = AnyFrame(rng, loop);
        // The upper bound is exclusive, so a run has 3 to 11 crackles.
        const int run = rng.Range(3, 12);
        float amp = rng.Range(0.4f, 0.9f);
        for (int k = 0; k < run; ++k) {
            addCrackle(at, amp);
            // A run begun near the loop's end can step past it; the wrap flag in addCrackle
            // carries those crackles round to the start.
            at += Frames(rng.Range(0.004f, 0.02f));
            amp *= rng.Range(0.7f, 0.95f);
        }
    }
    // Wood snapping: a short knock of a mid-sized piece.
    const int snaps = std::max(1, static_cast<int>(loop.seconds * (0.3f + 0.8f * intensity)));
    for (int i = 0; i < snaps; ++i) {
        const int64_t at = AnyFrame(rng, loop);
        AddTone(crackle, at,
                {.freq = rng.Range(250.0f, 700.0f),
                 .amp = rng.Range(0.2f, 0.5f),
                 .attack = 0.0002f,
                 .decay = rng.Range(0.01f, 0.025f)},
                true);
        // Shares its start frame with the tone above, so click and knock are heard as one snap.
        AddBurst(crackle, at, {.amp = 0.5f, .attack = 0.00003f, .decay = 0.001f, .highpass = 800}, rng, true);
    }
    Mix(s, crackle);
    return FinishLoop(NameOr(p.name, "fire"), std::move(s), SoundKind::Ambience);
}

// Picks three species for the loop, then builds phrases from them, so a call returns with small
// changes of pitch and timing.
std::shared_ptr<AudioClip> Birds(const AmbienceParams& p) {
    Rng rng(p.seed);
    const Loop loop = Prepare(p);
    // A breath of wind under the song, barely there.
    StateVariableFilter wind(500, 0.7f);
    Wander gust(rng, 0.5f, 2.0f);
    std::vector<float> s = MakeLoopBed(
        loop.length, [&](float) { return wind.Process(Noise(rng)).low * (0.7f + 0.3f * gust.Next()); });
    ScaleToRms(s, 0.01f);

    // A few species, each with its own call: a pitch, a sweep, a note length and a warble.
    struct Species {
        float base, sweep, noteSeconds, gapSeconds, warbleHz, warbleDepth;
        int shape, minNotes, maxNotes;
    };
    Species species[3];
    for (Species& sp : species) {
        // A braced list is evaluated left to right, so these draws keep a fixed order. minNotes is
        // at most 2 and maxNotes at least 3, so the range of notes drawn later is never empty.
        sp = {rng.Range(2200.0f, 4400.0f),
              rng.Range(-0.8f, 0.9f),
              rng.Range(0.04f, 0.12f),
              rng.Range(0.05f, 0.13f),
              rng.Range(25.0f, 60.0f),
              rng.Range(0.0f, 0.06f),
              rng.Range(0, 3),
              rng.Range(1, 3),
              rng.Range(3, 8)};
    }
    std::vector<float> song(s.size());
    const int phrases =
        std::max(1, static_cast<int>(std::round(loop.seconds * (0.35f + 0.8f * loop.intensity))));
    for (int i = 0; i < phrases; ++i) {
        // Range leaves out its upper bound for integers: this gives 0 to 2, and the + 1 below lets
        // a phrase reach maxNotes.
        const Species& sp = species[rng.Range(0, 3)];
        const float distance = rng.Range(0.25f, 1.0f);
        const int notes = rng.Range(sp.minNotes, sp.maxNotes + 1);
        int64_t at = AnyFrame(rng, loop);
        for (int k = 0; k < notes; ++k) {
            const float base = sp.base * rng.Range(0.97f, 1.03f);
            const float len = sp.noteSeconds * rng.Range(0.85f, 1.15f);
            auto freq = [&sp, base, len](float u) {
                float curve = u;                                       // a plain sweep
                if (sp.shape == 1) curve = std::sin(kPi * u);          // up and back down
                // Both halves meet at -0.7 when u = 0.7, so the pitch does not jump; the hook then
                // climbs back to -0.4. A negative sweep turns the shape upside down.
                if (sp.shape == 2) curve = u < 0.7f ? -u : -1.4f + u;  // down with a hook
                // u * len is the time in seconds, so the warble keeps its rate in hertz whatever
                // the note's length.
                const float warble = 1 + sp.warbleDepth * std::sin(2 * kPi * sp.warbleHz * u * len);
                // The sweep is in octaves: a plain sweep of 0.5 from 3000 Hz ends near 4240 Hz
                // before the warble.
                return base * std::pow(2.0f, sp.sweep * curve) * warble;
            };
            AddCurve(song, at, len, distance, freq);
            // A faint second harmonic. With the ranges above it peaks just under 18 kHz, below the
            // 24 kHz limit of a 48 kHz clip; raising base or sweep eats into that margin.
            AddCurve(song, at, len, 0.12f * distance, [&freq](float u) { return 2 * freq(u); });
            at += Frames(len + sp.gapSeconds * rng.Range(0.8f, 1.2f));
        }
    }
    // The level is taken over the whole track, gaps included, so a few phrases come out louder
    // note for note than many would.
    ScaleToRms(song, 0.06f + 0.04f * loop.intensity);
    Mix(s, song);
    return FinishLoop(NameOr(p.name, "birds"), std::move(s), SoundKind::Ambience);
}

// Brown noise makes a very quiet bed at 0.012 RMS. The crickets are summed in a second buffer and
// levelled as a group, which keeps their loudness relative to each other.
std::shared_ptr<AudioClip> Night(const AmbienceParams& p) {
    Rng rng(p.seed);
    const Loop loop = Prepare(p);
    StateVariableFilter air(350, 0.7f);
    Wander drift(rng, 1.0f, 3.0f);
    float brown = 0;
    std::vector<float> s = MakeLoopBed(loop.length, [&](float) {
        return air.Process(BrownStep(brown, rng)).low * (0.8f + 0.2f * drift.Next());
    });
    ScaleToRms(s, 0.012f);

    // Crickets: each rubs out chirps of a few pure pulses, at its own pitch and pace.
    std::vector<float> chirps(s.size());
    // From 2 crickets at intensity 0 to 5 at intensity 1.
    const int crickets = 2 + static_cast<int>(std::round(3 * loop.intensity));
    for (int c = 0; c < crickets; ++c) {
        const float carrier = rng.Range(3900.0f, 5200.0f);
        const float pulse = rng.Range(0.010f, 0.018f);
        const int pulses = rng.Range(3, 6);
        // Measured from the start of one pulse to the start of the next. Its minimum of 22 ms
        // exceeds the longest pulse, 18 ms, so pulses stay apart.
        const float gap = rng.Range(0.022f, 0.034f);
        const float period = rng.Range(0.42f, 0.85f);
        const float amp = rng.Range(0.2f, 1.0f);
        // The random start keeps crickets out of step. The longest chirp takes about 0.15 s and
        // the shortest period about 0.4 s, so a cricket never overlaps itself.
        for (float t = rng.Range(0.0f, period); t < loop.seconds; t += period * rng.Range(0.95f, 1.05f)) {
            // The loop's step still runs after a rest, so the cricket comes back in on its own
            // rhythm.
            if (rng.Value() < 0.1f) continue;  // a rest now and then
            for (int k = 0; k < pulses; ++k) {
                AddCurve(chirps, Frames(t + static_cast<float>(k) * gap), pulse, amp,
                         [carrier](float) { return carrier; });
            }
        }
    }
    ScaleToRms(chirps, 0.05f + 0.03f * loop.intensity);
    Mix(s, chirps);
    return FinishLoop(NameOr(p.name, "night"), std::move(s), SoundKind::Ambience);
}

// Walks a time cursor through words and pauses and lays a group of short bursts and tones at each
// key press, over a faint room tone.
std::shared_ptr<AudioClip> Keyboard(const AmbienceParams& p) {
    Rng rng(p.seed);
    const Loop loop = Prepare(p);
    StateVariableFilter room(300, 0.7f);
    std::vector<float> s = MakeLoopBed(loop.length, [&](float) { return room.Process(Noise(rng)).low; });
    ScaleToRms(s, 0.007f);

    std::vector<float> keys(s.size());
    // A key: the cap's tick as it starts to travel, its plastic ringing briefly, the bottom-out
    // a few milliseconds later and a lighter click when it springs back.
    auto key = [&](float t, float amp, bool space) {
        // One factor shifts both the tick's high-pass and the cap's ring, so a key sounds higher
        // or lower as a whole.
        const float j = rng.Range(0.9f, 1.1f);
        const int64_t at = Frames(t);
        AddBurst(keys, at,
                 {.amp = amp, .attack = 0.00005f, .decay = 0.0008f, .highpass = 1800 * j, .lowpass = 9000},
                 rng, true);
        AddTone(keys, at,
                {.freq = (space ? rng.Range(180.0f, 260.0f) : rng.Range(600.0f, 1100.0f)) * j,
                 .amp = amp * 0.35f,
                 .attack = 0.0002f,
                 .decay = space ? 0.02f : rng.Range(0.006f, 0.012f)},
                true);
        const int64_t bottom = at + Frames(rng.Range(0.004f, 0.008f));
        AddBurst(keys, bottom,
                 {.amp = amp * 0.6f, .attack = 0.0001f, .decay = 0.0015f, .highpass = 400, .lowpass = 5000},
                 rng, true);
        AddTone(keys, bottom,
                {.freq = rng.Range(250.0f, 420.0f), .amp = amp * 0.3f, .attack = 0.0002f, .decay = 0.01f},
                true);
        // The wide bar lands twice: a second, softer hit 3 ms after the first.
        if (space) {
            AddBurst(
                keys, bottom + Frames(0.003f),
                {.amp = amp * 0.4f, .attack = 0.0001f, .decay = 0.001f, .highpass = 600, .lowpass = 6000},
                rng, true);
        }
        AddBurst(
            keys, at + Frames(rng.Range(0.06f, 0.13f)),
            {.amp = amp * 0.35f, .attack = 0.00005f, .decay = 0.0007f, .highpass = 2500, .lowpass = 10000},
            rng, true);
    };
    // Typing comes in words: a run of keys, the space bar, a pause to think.
    const float interKey = 0.19f - 0.11f * loop.intensity;
    float t = rng.Range(0.0f, 0.2f);
    while (t < loop.seconds - 0.05f) {
        const int letters = rng.Range(2, 9);
        for (int k = 0; k < letters && t < loop.seconds; ++k) {
            key(t, rng.Range(0.6f, 1.0f), false);
            t += interKey * rng.Range(0.6f, 1.5f);
        }
        // A word can run out the clock. Without this the space bar would be placed past the end
        // and wrap onto the loop's opening keys.
        if (t >= loop.seconds) break;
        key(t, 0.9f, true);
        // At intensity 0.5 the pause is 0.12 to 0.72 s. Subtracting from 1.3 keeps it above zero
        // at full intensity.
        t += rng.Range(0.15f, 0.9f) * (1.3f - loop.intensity);
        if (rng.Value() < 0.1f) t += rng.Range(0.8f, 1.6f);
    }
    // About 21 dB above the room tone's 0.007, whatever the number of keys typed.
    ScaleToRms(keys, 0.08f);
    Mix(s, keys);
    return FinishLoop(NameOr(p.name, "keyboard"), std::move(s), SoundKind::Ambience);
}

}  // namespace tb::Synth
