/*
 * Paints the bubble's texture in layers, each over the last: the coloured film, a thin white ring,
 * then two soft highlights. Shapes are distance functions about the picture's centre, and the film
 * takes its colour from the angle round it.
 */
#include "toys/BubbleGun/BubblePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"

namespace BubbleGun {

namespace {

using tb::Color;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The film's colours round the rim: magenta, gold, green, cyan and back.
Color Film(float angle) {
    // A whole turn of angle moves t by 1, a full period of the cosine, so the colours meet without
    // a seam where atan2 jumps from pi to -pi. Channels stay between 0.1 and 1.
    const float t = angle / 6.2831853f + 0.5f;
    auto wave = [t](float phase) { return 0.55f + 0.45f * std::cos(6.2831853f * (t + phase)); };
    return Color(wave(0.0f), wave(0.33f), wave(0.67f));
}

}  // namespace

std::shared_ptr<tb::Texture2D> BubblePicture() {
    const tb::SdfArt::Surface surface{128, 128, 1.0f, Color(1, 1, 1, 0)};
    auto texture = tb::SdfArt::Texture("bubble gun bubble", surface, [](tb::SdfPainter& painter) {
        // A faint film over the whole disc, thickening to a coloured rim.
        painter.FillShaded([](Vector2 p) { return Sdf::Circle(p, 0.94f); },
                           [](Vector2 p) {
                               const float r = p.Magnitude();
                               // The sixth power keeps the middle clear: halfway out it is about
                               // 0.016, for an alpha near 0.07, against 0.66 at the edge.
                               const float rim = std::pow(std::clamp(r / 0.94f, 0.0f, 1.0f), 6.0f);
                               return Film(std::atan2(p.y, p.x) + 1.5f * r).WithAlpha(0.06f + 0.6f * rim);
                           });
        painter.Fill([](Vector2 p) { return Sdf::Annular(Sdf::Circle(p, 0.9f), 0.025f); },
                     Color(1, 1, 1, 0.35f));
        // With no offset and a white colour, a shadow serves as a soft glow.
        painter.Shadow(
            [](Vector2 p) {
                return Sdf::Ellipse(Sdf::Rotate(p - Vector2(-0.42f, 0.44f), 45.0f), {0.2f, 0.1f});
            },
            Vector2::zero(), 0.06f, Color(1, 1, 1, 0.9f));
        painter.Shadow([](Vector2 p) { return Sdf::Circle(p - Vector2(0.5f, -0.45f), 0.06f); },
                       Vector2::zero(), 0.04f, Color(1, 1, 1, 0.55f));
    });
    texture->SetFilter(tb::Texture::Filter::Bilinear);
    texture->SetWrap(tb::Texture::Wrap::Clamp);
    return texture;
}

}  // namespace BubbleGun
