#pragma once

#include <vector>

#include "platform/engine/Templates.h"

namespace Game_66 {

// The slicer's items, each a template of a solid with a curling material, a convex collider, a
// kinematic body, a target-region cut-face mapper, the asynchronous slice and a piece factory
// for its halves. Tagged "Item", modelled standing on y = 0 with their length along +x, so they
// glide under the blade along their right axis.
std::vector<tb::Prefab> SlicingItems();
// The katana's block: a watermelon brick on its stand.
tb::Prefab MelonBlock();

// A slice is this thick: the blade zone stands that far past the blade.
inline constexpr float kSliceThickness = 0.36f;
// Where the knife's edge starts, above the board, and how far it goes down.
inline constexpr float kKnifeTop = 4.0f;
inline constexpr float kKnifeDrop = 4.0f;

}  // namespace Game_66
