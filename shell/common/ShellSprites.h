#pragma once

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/ui/UiSprite.h"

// Sprites the shell needs beyond the UI's shared art.
namespace ShellSprites {

// A white rounded bar drawn at its own size, unsliced: a filled image crops it cleanly, where a
// stretched 9-slice panel would squeeze its round ends into points.
std::shared_ptr<tb::UiSprite> Bar(tb::Vector2 size, float radius);

}  // namespace ShellSprites
