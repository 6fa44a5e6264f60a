#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/SynthParams.h"

// The game's sounds, made when a toy's scene is built: the game ships no sound files. Each call
// returns a fresh mono 48 kHz clip, the same for the same parameters and seed, peaking at -3 dBFS.
// One-shots start and end at silence; loops repeat without a seam.
namespace tb::Synth {

// Small impacts.
std::shared_ptr<AudioClip> Pop(const PopParams& p = {});
std::shared_ptr<AudioClip> SoftClick(const ClickParams& p = {});
std::shared_ptr<AudioClip> HardClick(const ClickParams& p = {});
std::shared_ptr<AudioClip> Knock(const ImpactParams& p = {});
std::shared_ptr<AudioClip> Thud(const ImpactParams& p = {});
// A wet squeeze, as a loop.
std::shared_ptr<AudioClip> Squish(const SquishParams& p = {});

// Glass.
std::shared_ptr<AudioClip> GlassCrack(const GlassParams& p = {});
std::shared_ptr<AudioClip> GlassShatter(const GlassParams& p = {});

// Tuned sounds.
std::shared_ptr<AudioClip> Chime(const ChimeParams& p = {});
// A note by MIDI number (60 is middle C); the clip lasts `seconds`, damped at its end.
std::shared_ptr<AudioClip> Note(int midi, NoteTimbre timbre, float seconds = 1.5f, uint32_t seed = 0);

// Air and electricity.
std::shared_ptr<AudioClip> Whoosh(const WhooshParams& p = {});
std::shared_ptr<AudioClip> Buzz(const ToneParams& p = {});
// Loops by default.
std::shared_ptr<AudioClip> Hum(const ToneParams& p = {.loop = true});

// Nature and room loops.
std::shared_ptr<AudioClip> Sea(const AmbienceParams& p = {});
std::shared_ptr<AudioClip> Rain(const AmbienceParams& p = {});
std::shared_ptr<AudioClip> River(const AmbienceParams& p = {});
std::shared_ptr<AudioClip> Fire(const AmbienceParams& p = {});
std::shared_ptr<AudioClip> Birds(const AmbienceParams& p = {});
std::shared_ptr<AudioClip> Night(const AmbienceParams& p = {});
std::shared_ptr<AudioClip> Keyboard(const AmbienceParams& p = {});

}  // namespace tb::Synth
