#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Templates.h"
#include "platform/math/Vector2.h"

namespace tb {
class AudioClip;
class Material;
}  // namespace tb

namespace GameAdd_Memory {

// How the memory table looks and sounds, made once when the scene is built.
namespace CardArt {

// A landscape card, so three columns and six rows fit a portrait screen.
inline constexpr tb::Vector2 kCardSize{1.55f, 1.16f};
inline constexpr float kCardThickness = 0.05f;

// One template per face: a cream card printed with one of nine bright symbols, its back navy with
// gold, lying face down. Instances of a template are named after its symbol ("Card_heart").
std::vector<tb::Prefab> CardTemplates(int layer);

// The green baize, a little darker toward its edges, in a polished wooden frame.
void BuildTable(float halfWidth, float halfDepth);

struct Sounds {
    std::shared_ptr<tb::AudioClip> flip, match, hide, complete;
};
// A soft flick of card on cloth; a bright chime; a lower flick; a rising arpeggio.
Sounds MakeSounds();

}  // namespace CardArt

}  // namespace GameAdd_Memory
