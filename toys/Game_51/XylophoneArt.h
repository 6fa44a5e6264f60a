#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

namespace tb {
class AudioSource;
class ParticleSystem;
class SceneObject;
}  // namespace tb

namespace Game_51 {

// How the xylophones look and sound, made when the scene is built.
namespace XylophoneArt {

inline constexpr int kBars = 8;
// Bars lie across x, lowest (longest) nearest the camera, stepping up the table along z.
inline constexpr float kBarSpacing = 0.8f;
inline constexpr float kBarTop = 0.62f;

struct Style {
    std::string name;
    int root = 72;
    std::span<const int> degrees;
    tb::Color bars[kBars];
    tb::Color wood;
    // The swap button's colour.
    tb::Color badge;
};

// The three xylophones of the toy: a rainbow in C major, pastels in a pentatonic G, jewels in a
// minor pentatonic A.
std::span<const Style> Styles();

struct Built {
    tb::SceneObject* xylophone = nullptr;
    std::vector<tb::Ref<tb::AudioSource>> sources;
};
// A xylophone at world z: a wooden frame of two converging rails and two crosspieces, eight metal
// bars ("Bar_<note name>", on `barLayer`, each with its note and source) resting on white pegs,
// and two mallets beside it.
Built BuildXylophone(const Style& style, int barLayer, float z);

// A felt mat under everything.
void BuildTable();

// The burst a note throws: bright sparks that live in the world.
tb::ParticleSystem* BuildSparks();

}  // namespace XylophoneArt

}  // namespace Game_51
