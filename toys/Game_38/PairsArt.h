#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/math/Vector2.h"

namespace tb {
class Material;
class Mesh;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_38 {

// How the card table looks, made when the scene is built.
namespace PairsArt {

// Portrait cards, three across and four down a phone's screen.
inline constexpr tb::Vector2 kCardSize{1.05f, 1.4f};
inline constexpr float kCardThickness = 0.05f;
// Pairs in a deck, ids 1 to kPairs.
inline constexpr int kPairs = 6;

// The deck's mesh and materials, shared by its cards.
struct Deck {
    std::shared_ptr<tb::Mesh> mesh;
    std::shared_ptr<tb::Material> edge, back;
    std::array<std::shared_ptr<tb::Material>, kPairs> faces;
};
Deck MakeDeck();

// A card showing its blue lattice back to the camera (its -z side); turned half round about y it
// shows its cream face with the symbol of `id` (1 … kPairs) in that symbol's colour.
tb::SceneObject* MakeCard(const Deck& deck, const std::string& name, tb::Transform* parent, int id,
                          int layer);

// Green felt facing the camera behind the cards (the table seen from above), `halfSize` about
// `centre`, in a polished wooden frame on a darker tabletop.
void BuildTable(tb::Vector2 centre, tb::Vector2 halfSize);

}  // namespace PairsArt

}  // namespace Game_38
