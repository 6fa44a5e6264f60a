#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tb {
class AudioClip;
}

namespace Game_PopItDice {

// The duel's sounds, made from the synthesiser when the scene is built.
namespace DuelSounds {

// Two dice landing and tumbling to a stop on silicone: a soft landing thud, then knocks from each
// die that come quicker and quieter as they settle.
std::shared_ptr<tb::AudioClip> DiceRoll();
// Soft, low pops; one is picked per pop.
std::vector<std::shared_ptr<tb::AudioClip>> Pops();
// A rising major arpeggio of chimes.
std::shared_ptr<tb::AudioClip> Win();
// A falling minor figure on a mallet, gentle rather than harsh.
std::shared_ptr<tb::AudioClip> Lose();

// `layers` mixed into one clip, each starting at its offset in seconds and scaled by its gain,
// then peak-normalised to -3 dBFS. Mono 48 kHz clips only.
struct Layer {
    std::shared_ptr<tb::AudioClip> clip;
    float at = 0.0f;
    float gain = 1.0f;
};
std::shared_ptr<tb::AudioClip> Mix(const std::string& name, const std::vector<Layer>& layers);

}  // namespace DuelSounds

}  // namespace Game_PopItDice
