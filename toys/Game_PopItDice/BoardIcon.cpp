/*
 * Draws a small picture of a board from its design. The outline and bubbles are scaled to painter
 * units up front, and a procedural sprite then paints them at whatever resolution it is asked for.
 * Layers go on from back to front: shadow, two-coloured plate, rim line, then the bubbles.
 */
#include "toys/Game_PopItDice/BoardIcon.h"

#include <algorithm>

#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_PopItDice {

using tb::Color;
using tb::Vector2;

namespace {

// The icon's natural size: a portrait card like the boards.
constexpr Vector2 kIconSize{1.0f, 1.65f};
// Equal to the default dome radius of DuelBubbleShape, so the icon keeps the board's proportions.
constexpr float kBubbleRadius = 0.17f;

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

std::shared_ptr<tb::UiSprite> BoardIcon(const BoardDesign& design) {
    // Board units to painter units: the board's half-size fits inside the icon with room for the shadow.
    const float scale = std::min(0.86f / kBoardHalfSize.x, 1.5f / kBoardHalfSize.y);
    std::vector<Vector2> outline;
    outline.reserve(design.outline.size() / 2 + 1);
    // Every second point is enough at this size, and the distance to the loop is what the plate,
    // shadow and rim are drawn from.
    for (size_t i = 0; i < design.outline.size(); i += 2) outline.push_back(design.outline[i] * scale);
    std::vector<Vector2> bubbles;
    for (const Vector2& b : design.bubbles) {
        // Player 1's bubbles have y > 0 on the board but belong at the bottom here, so their y is
        // negated. The outline is not flipped and must therefore be symmetric about y = 0.
        bubbles.emplace_back(b.x * scale, -b.y * scale);
        bubbles.emplace_back(b.x * scale, b.y * scale);
    }
    const float radius = kBubbleRadius * scale;
    const float band = kMiddleStrip * 0.8f * scale;
    // Captures by value, so the sprite owns copies of the design and the scaled points and can
    // paint after this call has returned.
    return tb::UiSprite::Procedural("board." + design.name, kIconSize, {}, [=](float ppu) {
        // Neither side goes below 16 pixels: a ppu of 8 would otherwise give 8 by 13.
        const int w = std::max(16, static_cast<int>(ppu * kIconSize.x));
        const int h = std::max(16, static_cast<int>(ppu * kIconSize.y));
        tb::SdfPainter painter(w, h, 1.0f);
        auto plate = [&outline](Vector2 p) { return toykit::Outline2D::SignedDistance(outline, p); };
        painter.Shadow(plate, {0.0f, -0.06f}, 0.08f, Color(0.2f, 0.1f, 0.35f, 0.35f));
        // Player 1 (near) below, player 2 (far) above, the white strip between them.
        painter.FillShaded(plate, [&design, band](Vector2 p) {
            // t is -1 in player 1's colour, 0 on the middle line and 1 in player 2's. The
            // smoothstep weight below eases both ends; halfway, k = 0.5 gives 0.5.
            const float t = std::clamp(p.y / band, -1.0f, 1.0f);
            const float k = std::abs(t);
            return Color::Lerp(design.plateMiddle, t < 0.0f ? design.plateNear : design.plateFar,
                               k * k * (3.0f - 2.0f * k));
        });
        painter.Fill(
            [&outline](Vector2 p) {
                return tb::Sdf::Annular(toykit::Outline2D::SignedDistance(outline, p) + 0.035f, 0.022f);
            },
            design.rim);
        for (const Vector2& c : bubbles) {
            const Color base = c.y < 0.0f ? design.bubbleNear : design.bubbleFar;
            painter.Fill([c, radius](Vector2 p) { return tb::Sdf::Circle(p - c, radius); },
                         Shade(base, 0.86f));
            // The full colour sits up and to the left on the darker disc. Its offset is 0.234 of
            // the radius, and 0.234 + 0.72 = 0.954 keeps it inside, leaving a shaded edge at the
            // lower right.
            painter.Fill(
                [c, radius](Vector2 p) {
                    return tb::Sdf::Circle(p - c - Vector2(-0.15f, 0.18f) * radius, radius * 0.72f);
                },
                base);
            painter.Fill(
                [c, radius](Vector2 p) {
                    return tb::Sdf::Circle(p - c - Vector2(-0.32f, 0.38f) * radius, radius * 0.22f);
                },
                Color(1.0f, 1.0f, 1.0f, 0.55f));
        }
        return painter.Finish("icon");
    });
}

}  // namespace Game_PopItDice
