/*
 * Draws a cat's face from signed distance functions, where a negative value means a point is
 * inside a shape. Head and ears are joined into one outline, which serves both as the tile's
 * silhouette and as the first, shaded fill. The features are then painted over it in order, so a
 * later fill covers an earlier one. Paired features are described once on the right and mirrored
 * by taking the absolute value of x.
 */
#include "toys/Game_82/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_82 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

float Ears(Vector2 p) {
    const Vector2 m(std::fabs(p.x), p.y);
    return Sdf::Round(Sdf::Triangle(m, {0.26f, 0.42f}, {0.78f, 0.2f}, {0.7f, 0.8f}), 0.07f);
}

float CatHead(Vector2 p) {
    return SmoothUnion(Sdf::Ellipse(p - Vector2(0, -0.14f), {0.84f, 0.66f}), Ears(p), 0.12f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return CatHead(p);
}

void PaintTile(SdfPainter& painter) {
    const Color fur(1.0f, 0.93f, 0.80f);
    const Color ink(0.24f, 0.15f, 0.18f);
    const Color blush(1.0f, 0.55f, 0.62f);
    painter.FillShaded(CatHead, [=](Vector2 p) {
        // The highlight is centred up and left of the middle: it stays at its cap of 0.4 out to a
        // distance of about 0.22 and reaches zero at about 1.11.
        const float light = std::clamp(0.5f - 0.45f * Sdf::Length(p - Vector2(-0.3f, 0.2f)), 0.0f, 0.4f);
        // The first term grows over the last 0.3 inside the outline, the second from y = -0.1 down
        // to -0.8.
        const float dark = Smooth(-0.3f, 0.0f, CatHead(p)) * 0.5f + Smooth(-0.1f, -0.8f, p.y) * 0.5f;
        return Deeper(Mix(Lighter(fur, light), Color(1.0f, 0.72f, 0.52f), dark * 0.75f), dark * 0.12f);
    });
    // Pink inside the ears.
    painter.Fill(
        [](Vector2 p) {
            const Vector2 m(std::fabs(p.x), p.y);
            return Sdf::Round(Sdf::Triangle(m, {0.42f, 0.44f}, {0.68f, 0.34f}, {0.64f, 0.66f}), 0.04f);
        },
        Color(1.0f, 0.64f, 0.70f));
    // Three tabby stripes on the brow.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Union(
                Sdf::Segment(p, {0, 0.42f}, {0, 0.24f}, 0.045f),
                Sdf::Segment(Vector2(std::fabs(p.x), p.y), {0.15f, 0.4f}, {0.12f, 0.25f}, 0.04f));
        },
        Color(1.0f, 0.66f, 0.36f));
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Ellipse(Vector2(std::fabs(p.x), p.y) - Vector2(0.53f, -0.3f), {0.15f, 0.09f});
        },
        WithAlpha(blush, 0.55f));
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Ellipse(Vector2(std::fabs(p.x), p.y) - Vector2(0.32f, -0.06f), {0.1f, 0.13f});
        },
        ink);
    // The glints must follow the eyes, or the ink would cover them.
    painter.Fill(
        [](Vector2 p) { return Sdf::Circle(Vector2(std::fabs(p.x), p.y) - Vector2(0.29f, -0.01f), 0.038f); },
        Color(1, 1, 1, 0.95f));
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Round(Sdf::Triangle(p, {-0.08f, -0.2f}, {0.08f, -0.2f}, {0, -0.29f}), 0.025f);
        },
        Color(1.0f, 0.48f, 0.58f));
    // The mouth: two small arcs meeting under the nose.
    painter.Fill(
        [](Vector2 p) {
            const Vector2 m(std::fabs(p.x), p.y);
            // Centre offset and radius are both 0.09, so the mirrored circles touch on the middle
            // line.
            return Sdf::Arc(Vector2(m.x - 0.09f, -(m.y + 0.33f)), 70, 0.09f, 0.024f);
        },
        ink);
}

}  // namespace Game_82
