/*
 * Turns a toy's signed-distance picture into a sprite with a white border and a soft shadow, and
 * keeps one sprite per picture name. Get looks the name up and, on a miss, makes a sprite whose
 * callback runs Paint at a given pixel size. Both go through Drawn first, so an undrawable picture
 * becomes the gold star.
 */
#include "shell/home/ToyIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "shell/common/ShellPalette.h"

namespace ToyIcons {

namespace {

using tb::Color;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The bitmap spans a little more than the art's [-1, 1], for the sticker edge and the shadow.
constexpr float kHalfWidth = 1.12f;
constexpr float kEdge = 0.065f;

float GoldStar(Vector2 p) {
    return Sdf::Round(Sdf::Star5(p - Vector2(0, -0.06f), 0.86f, 0.5f), 0.1f);
}

void PaintStar(tb::SdfPainter& painter) {
    painter.FillShaded(GoldStar, [](Vector2 p) {
        const float t = std::clamp(0.5f + p.y * 0.5f, 0.0f, 1.0f);
        return Color::LerpUnclamped(Color(0.98f, 0.56f, 0.12f), Color(1.0f, 0.86f, 0.30f), t);
    });
    painter.Fill([](Vector2 p) { return Sdf::Round(Sdf::Star5(p - Vector2(0, -0.02f), 0.52f, 0.5f), 0.07f); },
                 Color(1.0f, 0.93f, 0.6f, 0.55f));
}

const tb::SdfPicture& Drawn(const tb::SdfPicture& picture) {
    return picture.Drawable() ? picture : Fallback();
}

}  // namespace

const tb::SdfPicture& Fallback() {
    static constexpr tb::SdfPicture star{"toy star", GoldStar, PaintStar};
    return star;
}

std::shared_ptr<tb::Bitmap> Paint(const tb::SdfPicture& wanted, int pixels) {
    const tb::SdfPicture& picture = Drawn(wanted);
    tb::SdfPainter painter(pixels, pixels, kHalfWidth);
    // A white sticker edge keeps the picture's own colours clear of whichever tile colour it
    // lands on.
    auto sticker = [outline = picture.silhouette](Vector2 p) { return outline(p) - kEdge; };
    const Color shadow = ShellPalette::Shadow;
    // Later layers cover earlier ones, so the shadow goes down first and the art last.
    painter.Shadow(sticker, {0, -0.07f}, 0.09f, Color(shadow.r, shadow.g, shadow.b, 0.35f));
    painter.Fill(sticker, Color::white());
    picture.paint(painter);
    return painter.Finish(std::string(picture.name));
}

std::shared_ptr<tb::UiSprite> Get(const tb::SdfPicture& wanted) {
    const tb::SdfPicture& picture = Drawn(wanted);
    static std::map<std::string, std::shared_ptr<tb::UiSprite>, std::less<>> cache;
    // The name alone is the key, so a second picture under a used name gets the first one's
    // sprite.
    if (auto it = cache.find(picture.name); it != cache.end()) return it->second;
    const std::string name(picture.name);
    // The callback holds its own copy of the picture, because the cached sprite can outlive the
    // caller's argument. A ppu of 130.6 paints 131 pixels a side; 3 is raised to 8.
    auto sprite = tb::UiSprite::Procedural(name, {1, 1}, {}, [picture](float ppu) {
        return Paint(picture, std::max(8, static_cast<int>(std::lround(ppu))));
    });
    cache.emplace(name, sprite);
    return sprite;
}

}  // namespace ToyIcons
