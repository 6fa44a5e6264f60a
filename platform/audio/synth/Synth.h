#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/SynthParams.h"

// The game's sounds, made when a toy's scene is built: the game ships no sound files. Each call
// returns a fresh mono 48 kHz clip, the same for the same parameters and seed. Clips are made as
// loud as others of their kind (one-shot, loop, ambience: see SoundKind), never peaking above
// -1 dBFS. One-shots start and end at silence; loops repeat without a seam.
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

// Metal, china, dice and mechanisms.
std::shared_ptr<AudioClip> Clink(const ShotParams& p = {});
std::shared_ptr<AudioClip> Crash(const CrashParams& p = {});
std::shared_ptr<AudioClip> DiceRattle(const RattleParams& p = {});
// A crocodile's jaws snapping shut: hard plastic meeting plastic.
std::shared_ptr<AudioClip> Snap(const ImpactParams& p = {});
// One tooth of a zipper, and a zip pulled in one go (`seconds` long).
std::shared_ptr<AudioClip> ZipTick(const ShotParams& p = {});
std::shared_ptr<AudioClip> ZipWhizz(const ShotParams& p = {});

// Air, water and rubber.
std::shared_ptr<AudioClip> BalloonPop(const ShotParams& p = {});
// A small charge going off: a crack, a falling thump, the rumble and bits coming down.
std::shared_ptr<AudioClip> Bang(const ShotParams& p = {});
std::shared_ptr<AudioClip> Bubble(const ShotParams& p = {});
std::shared_ptr<AudioClip> PlungerThunk(const ShotParams& p = {});
std::shared_ptr<AudioClip> Squeak(const ShotParams& p = {});
std::shared_ptr<AudioClip> Breath(const BreathParams& p = {});

// Loops of things in motion.
std::shared_ptr<AudioClip> Hiss(const TextureParams& p = {});
std::shared_ptr<AudioClip> Scrape(const TextureParams& p = {});
std::shared_ptr<AudioClip> Rub(const TextureParams& p = {});
// A point scratching a hard surface: a one-shot stroke, or a loop (ScratchParams::loop).
std::shared_ptr<AudioClip> Scratch(const ScratchParams& p = {});
std::shared_ptr<AudioClip> Whirr(const TextureParams& p = {});
std::shared_ptr<AudioClip> FanHum(const TextureParams& p = {});

// Table games: a flipper slammed up by its coil, a bumper's bell, a rising sparkle for a prize, a
// table-tennis ball meeting a surface (`size` 1 a paddle's hollow tock, 0 the table's light tick)
// and two notes that tell a point won (rising) or lost (falling).
std::shared_ptr<AudioClip> FlipperThwack(const ShotParams& p = {});
std::shared_ptr<AudioClip> Bong(const ShotParams& p = {});
std::shared_ptr<AudioClip> Sparkle(const ShotParams& p = {});
std::shared_ptr<AudioClip> Pock(const ShotParams& p = {});
std::shared_ptr<AudioClip> Jingle(const JingleParams& p = {});

// The telephone.
std::shared_ptr<AudioClip> PhoneRing(const RingParams& p = {});
std::shared_ptr<AudioClip> KeyBeep(const BeepParams& p = {});

// Layers a toy mixes itself (a roll of knocks, a chord) get the catalogue's levels here: the mean
// removed and the kind's loudness, under the same ceiling.
std::shared_ptr<AudioClip> Level(std::string name, std::vector<float> samples,
                                 SoundKind kind = SoundKind::OneShot);

}  // namespace tb::Synth
