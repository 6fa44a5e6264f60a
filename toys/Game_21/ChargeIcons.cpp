/*
 * Paints the charge icons from signed distance functions, which are negative inside a shape.
 * ChargeIcon picks a painter by kind and hands it to MakeSprite with a shared canvas that spans -1
 * to 1 across 128 pixels. Each painter lays its parts from back to front: Body puts down shadow,
 * outline and shaded fill, then details go on top and, on the rounded icons, a gloss comes last.
 * Changing that order hides parts.
 */
#include "toys/Game_21/ChargeIcons.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace Game_21 {

namespace {

using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// Also the canvas bleed colour, so the icon's edge and its surroundings agree.
const Color kOutline(0.12f, 0.10f, 0.18f, 1.0f);

// Clamped because the shading in Body runs past 0 and 1 toward the corners.
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, tb::Mathf::Clamp01(t));
}

// A shape with a dark outline, lit from the top left, and a soft shadow under it.
template <class Shape>
void Body(SdfPainter& painter, Shape shape, Color top, Color bottom) {
    painter.Shadow(shape, {0.03f, -0.06f}, 0.06f, Color(0, 0, 0, 0.35f));
    // Taking 0.05 off the distance grows the shape by that much all round. The fill below covers
    // the middle and leaves the rim as the outline.
    painter.Fill([&](Vector2 p) { return shape(p) - 0.05f; }, kOutline);
    // The blend rises toward the top left: the centre gives 0.5, (-0.5, 0.5) gives 0.5 + 0.7 * 0.7
    // = 0.99, nearly all `top`, and (0.5, -0.5) gives 0.01, nearly all `bottom`.
    painter.FillShaded(shape, [=](Vector2 p) { return Mix(bottom, top, 0.5f + 0.7f * (p.y - 0.4f * p.x)); });
}

// A highlight made with the shadow brush: white, with no offset, so that just its soft edge is
// used.
void Gloss(SdfPainter& painter, Vector2 centre, Vector2 radii) {
    painter.Shadow([=](Vector2 p) { return Sdf::Ellipse(p - centre, radii); }, {}, 0.04f,
                   Color(1, 1, 1, 0.6f));
}

void Bolt(SdfPainter& painter) {
    auto bolt = [](Vector2 p) {
        // Two long triangles, one pointing up and one down, overlap around the centre to make the
        // zigzag.
        const float a = Sdf::Triangle(p, {0.18f, 0.82f}, {-0.42f, -0.06f}, {0.06f, -0.02f});
        const float b = Sdf::Triangle(p, {-0.16f, -0.82f}, {0.42f, 0.06f}, {-0.06f, 0.02f});
        return Sdf::Round(Sdf::Union(a, b), 0.03f);
    };
    Body(painter, bolt, Color(1.0f, 0.95f, 0.45f), Color(1.0f, 0.62f, 0.05f));
}

void Bomb(SdfPainter& painter) {
    auto ball = [](Vector2 p) { return Sdf::Circle(p - Vector2(-0.06f, -0.12f), 0.58f); };
    auto cap = [](Vector2 p) {
        return Sdf::RoundBox(Sdf::Rotate(p - Vector2(0.28f, 0.46f), -40.0f), {0.15f, 0.1f}, 0.03f);
    };
    auto fuse = [](Vector2 p) { return Sdf::Segment(p, {0.36f, 0.56f}, {0.5f, 0.74f}, 0.035f); };
    // Ball and cap are joined before Body sees them, so one outline runs round both with no line
    // between.
    Body(
        painter, [&](Vector2 p) { return Sdf::Union(ball(p), cap(p)); }, Color(0.42f, 0.44f, 0.56f),
        Color(0.10f, 0.10f, 0.16f));
    painter.Fill(fuse, Color(0.85f, 0.70f, 0.45f));
    // The spark on the fuse.
    painter.Shadow([](Vector2 p) { return Sdf::Star5(p - Vector2(0.56f, 0.8f), 0.2f, 0.45f); }, {}, 0.03f,
                   Color(1.0f, 0.55f, 0.1f, 0.95f));
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - Vector2(0.56f, 0.8f), 0.06f); },
                 Color(1.0f, 0.95f, 0.6f));
    Gloss(painter, {-0.28f, 0.12f}, {0.16f, 0.1f});
}

void Mine(SdfPainter& painter) {
    auto mine = [](Vector2 p) {
        float d = Sdf::Circle(p, 0.5f);
        for (int k = 0; k < 8; ++k) {
            // Eight spikes, 45 degrees apart. A spike starts at 0.4, inside the disc of 0.5, so no
            // gap shows, and its knob ends at 0.82 + 0.1 = 0.92. The outline brings that to 0.97,
            // just inside the canvas edge at 1.
            const float a = tb::Mathf::PI * 0.25f * static_cast<float>(k);
            const Vector2 dir(std::cos(a), std::sin(a));
            d = Sdf::Union(d, Sdf::Segment(p, dir * 0.4f, dir * 0.82f, 0.07f));
            d = Sdf::Union(d, Sdf::Circle(p - dir * 0.82f, 0.1f));
        }
        return d;
    };
    Body(painter, mine, Color(0.98f, 0.45f, 0.42f), Color(0.62f, 0.10f, 0.14f));
    // A blinking light in the middle.
    painter.Fill([](Vector2 p) { return Sdf::Circle(p, 0.17f); }, kOutline);
    // The dark disc of 0.17 beneath shows as a ring 0.05 wide, the same as the outline.
    painter.Fill([](Vector2 p) { return Sdf::Circle(p, 0.12f); }, Color(1.0f, 0.92f, 0.4f));
    Gloss(painter, {-0.2f, 0.22f}, {0.14f, 0.08f});
}

void Grenade(SdfPainter& painter) {
    auto body = [](Vector2 p) { return Sdf::Ellipse(p - Vector2(0.0f, -0.18f), {0.46f, 0.56f}); };
    auto top = [](Vector2 p) { return Sdf::RoundBox(p - Vector2(0.0f, 0.44f), {0.2f, 0.12f}, 0.04f); };
    auto lever = [](Vector2 p) { return Sdf::Segment(p, {0.12f, 0.52f}, {0.42f, 0.1f}, 0.06f); };
    Body(
        painter, [&](Vector2 p) { return Sdf::Union(Sdf::Union(body(p), top(p)), lever(p)); },
        Color(0.62f, 0.80f, 0.40f), Color(0.22f, 0.38f, 0.14f));
    // The segments of its casing.
    for (const float y : {-0.42f, -0.14f, 0.14f}) {
        // A band 0.05 high is cut to the casing, and adding 0.02 to the body's distance shrinks it
        // so the band stops short of the outline.
        painter.Fill(
            [&, y](Vector2 p) { return Sdf::Intersect(body(p) + 0.02f, std::fabs(p.y - y) - 0.025f); },
            Color(0.18f, 0.28f, 0.12f, 0.8f));
    }
    painter.Fill([&](Vector2 p) { return Sdf::Intersect(body(p) + 0.02f, std::fabs(p.x) - 0.025f); },
                 Color(0.18f, 0.28f, 0.12f, 0.8f));
    // The pin's ring.
    painter.Fill(
        [](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - Vector2(-0.3f, 0.58f), 0.14f), 0.035f); },
        Color(0.85f, 0.85f, 0.9f));
    Gloss(painter, {-0.18f, 0.02f}, {0.12f, 0.16f});
}

}  // namespace

std::shared_ptr<tb::Sprite> ChargeIcon(TypeBubble type) {
    const tb::SdfArt::Surface canvas{.width = 128, .height = 128, .halfWidth = 1.0f, .bleed = kOutline};
    // Drawn a unit across, so the icon's scale of 2 shows it over a bubble and its neighbours.
    constexpr float kPixelsPerUnit = 128.0f;
    switch (type) {
        case TypeBubble::dynamic:
            return tb::SdfArt::MakeSprite("wrap.bolt", canvas, Bolt, kPixelsPerUnit);
        case TypeBubble::bomb:
            return tb::SdfArt::MakeSprite("wrap.bomb", canvas, Bomb, kPixelsPerUnit);
        case TypeBubble::mine:
            return tb::SdfArt::MakeSprite("wrap.mine", canvas, Mine, kPixelsPerUnit);
        case TypeBubble::grenade:
            return tb::SdfArt::MakeSprite("wrap.grenade", canvas, Grenade, kPixelsPerUnit);
        case TypeBubble::normal:
            break;
    }
    // Reached for `normal` and for a value outside the enum.
    return nullptr;
}

}  // namespace Game_21
