#pragma once

#include <memory>
#include <vector>

namespace tb {
class Mesh;
class Texture;
}  // namespace tb

// The money gun's meshes and paints, in the gun's own frame: its mouth along +Z, its top up +Y,
// the grip below and behind the middle.
namespace Game_83::GunModel {

// Where the notes leave the mouth.
inline constexpr float kMouthZ = 1.28f;
inline constexpr float kMouthY = 0.02f;

// The painted shell: body, mouth, grip, trigger guard and trigger (the skin's UVs on every face).
std::shared_ptr<tb::Mesh> Shell();
// Unpainted dark parts: the slot inside the mouth, the grip's cap and the magazine's frame.
std::shared_ptr<tb::Mesh> Trim();
// The stack of notes in the magazine on top, its top face a whole note.
std::shared_ptr<tb::Mesh> NoteStack();
// Chrome bands round the mouth and the magazine.
std::shared_ptr<tb::Mesh> Chrome();

// The skins: gold, camouflage and pink.
std::vector<std::shared_ptr<tb::Texture>> Skins();

}  // namespace Game_83::GunModel
