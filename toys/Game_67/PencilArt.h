#pragma once

#include <memory>

#include "platform/engine/Templates.h"

namespace tb {
class AudioClip;
}

namespace Game_67 {

// How the pencil box looks and sounds, made once when the scene is built.
namespace PencilArt {

inline constexpr int kPencils = 8;
// Pencils lie along z, side by side across x.
inline constexpr float kPencilSpacing = 0.34f;
inline constexpr float kPencilRadius = 0.13f;
inline constexpr float kFloorY = 0.06f;

// A tin of eight hexagonal pencils: a silver tin, a hinged lid with a band of colours printed on
// it ("Box/Lid" on "Box/Hinge"), the pencils "Box/Pencils/0" … "7" on `pencilLayer`, a confetti
// burst and the big countdown label "Box/NumberText" facing the camera's play pose, whose
// pitch is `lookPitch`.
tb::Prefab BoxTemplate(int pencilLayer, float lookPitch);

// A wooden desk under the tins' path.
void BuildDesk();

struct Sounds {
    std::shared_ptr<tb::AudioClip> pick, drop, solved;
};
// A pop-click, a wooden knock, an arpeggio.
Sounds MakeSounds();

}  // namespace PencilArt

}  // namespace Game_67
