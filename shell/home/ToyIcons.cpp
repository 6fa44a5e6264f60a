/*
 * Draws each toy picture as a white-edged sticker with a shadow and hands it out as a shared
 * sprite. Get builds one procedural sprite per icon and keeps it; the sprite's callback runs Paint
 * with the pixel density asked for. Paint layers shadow, edge and art in one SdfPainter, taking
 * both outline and colours from ToyIconArt.
 */
#include "shell/home/ToyIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "shell/common/ShellPalette.h"
#include "shell/home/ToyIconArt.h"

namespace ToyIcons {

namespace {

// The bitmap spans a little more than the art's [-1, 1], for the sticker edge and the shadow.
constexpr float kHalfWidth = 1.12f;
// In drawing units, so the edge keeps its proportion at every bitmap size.
constexpr float kEdge = 0.065f;

}  // namespace

std::string_view Name(ToyIcon icon) {
    switch (icon) {
        case ToyIcon::Star:
            return "toy star";
        case ToyIcon::PopSheet:
            return "toy pop sheet";
        case ToyIcon::PopHeart:
            return "toy pop heart";
        case ToyIcon::PaintDrop:
            return "toy paint drop";
        case ToyIcon::CatFace:
            return "toy cat face";
        case ToyIcon::BeadBall:
            return "toy bead ball";
        case ToyIcon::SlimeBlob:
            return "toy slime blob";
        case ToyIcon::TwoDice:
            return "toy two dice";
    }
    return "toy icon";
}

std::shared_ptr<tb::Bitmap> Paint(ToyIcon icon, int pixels) {
    tb::SdfPainter painter(pixels, pixels, kHalfWidth);
    // A white sticker edge keeps the picture's own colours clear of whichever tile colour it
    // lands on.
    auto sticker = [icon](tb::Vector2 p) { return ToyIconArt::Silhouette(icon, p) - kEdge; };
    const tb::Color shadow = ShellPalette::Shadow;
    painter.Shadow(sticker, {0, -0.07f}, 0.09f, tb::Color(shadow.r, shadow.g, shadow.b, 0.35f));
    painter.Fill(sticker, tb::Color::white());
    ToyIconArt::Paint(icon, painter);
    return painter.Finish(std::string(Name(icon)));
}

std::shared_ptr<tb::UiSprite> Get(ToyIcon icon) {
    // Keeps a reference to each sprite until the program ends.
    static std::map<ToyIcon, std::shared_ptr<tb::UiSprite>> cache;
    if (auto it = cache.find(icon); it != cache.end()) return it->second;
    // The sprite is one unit square, so the density is also the side in pixels: 99.6 gives 100,
    // and anything under 8 gives 8.
    auto sprite = tb::UiSprite::Procedural(std::string(Name(icon)), {1, 1}, {}, [icon](float ppu) {
        return Paint(icon, std::max(8, static_cast<int>(std::lround(ppu))));
    });
    cache.emplace(icon, sprite);
    return sprite;
}

}  // namespace ToyIcons
