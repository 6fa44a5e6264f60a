#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace tb {

class Sprite;
class Texture2D;

// Signed-distance pictures for the scene (card faces, balloons, bank notes, crack decals,
// symbols): the UI's painter draws them into a texture once per key, and everyone asking for the
// key while any texture of it is alive shares that one (textures live as long as a material or
// sprite holds them, so a scene that goes takes its pictures with it). The GPU keeps the pixels;
// the CPU copy is given up after the upload.
namespace SdfArt {

struct Surface {
    int width = 256;
    int height = 256;
    // Drawing units: x spans [-halfWidth, halfWidth], y likewise scaled to the aspect, +Y up.
    float halfWidth = 1.0f;
    // The colour fully transparent pixels take, so filtering never fringes the edges with
    // another colour: the colour of the picture's outer edge.
    Color bleed = Color::white();
};

using Painter = std::function<void(SdfPainter&)>;

// `key` names the drawing; the canvas size is part of the key, so one drawing may be cached at
// two sizes. A texture handed out is shared: set its filtering and wrapping once, where it is made.
std::shared_ptr<Texture2D> Texture(const std::string& key, const Surface& canvas, const Painter& paint);
// The whole picture as a sprite, centred, `pixelsPerUnit` texture pixels per world unit.
std::shared_ptr<Sprite> MakeSprite(const std::string& key, const Surface& canvas, const Painter& paint,
                                   float pixelsPerUnit = 100.0f);
// Pictures cached and still alive (tests, the memory budget).
size_t LiveCount();

}  // namespace SdfArt

}  // namespace tb
