/*
 * Draws the two menu tiles from signed distance functions, which are negative inside a shape and
 * positive outside. Small helpers give the distance to one part each; the silhouettes unite them
 * and also cast the tile's shadow. The paint functions then lay the parts from back to front, so
 * the order of the calls decides what hides what. A part moved in a helper moves in both the
 * silhouette and the picture, except for the pencils, whose parts PaintTile spells out again.
 */
#include "toys/Game_67/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_67 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

float Tin(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, -0.38f), {0.78f, 0.34f}, 0.1f);
}
float Lid(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, 0.5f), {0.8f, 0.2f}, 0.1f);
}

// Pencil k of five standing in the tin, leaning a little outwards, tip up.
struct Pencil {
    Vector2 base;
    float lean;
};
// The middle pencil, k = 2, stands upright at x = 0. The outer ones, k = 0 and 4, stand at x =
// -0.54 and 0.54 with leans of 8 and -8 degrees.
Pencil PencilAt(int k) {
    const float s = static_cast<float>(k) - 2.0f;
    return {{s * 0.27f, -0.5f}, -s * 4.0f};
}
float PencilShape(Vector2 p, const Pencil& pencil) {
    // Moves the point into the pencil's own frame, with the base at the origin. There the body
    // runs from y = 0 to 0.72 and the tip from 0.72 to 0.98.
    const Vector2 q = Sdf::Rotate(p - pencil.base, pencil.lean);
    const float body = Sdf::RoundBox(q - Vector2(0.0f, 0.36f), {0.1f, 0.36f}, 0.02f);
    const float tip = Sdf::Triangle(q, {-0.1f, 0.72f}, {0.1f, 0.72f}, {0.0f, 0.98f});
    return Sdf::Union(body, tip);
}

float Swatch(Vector2 p, int k) {
    const float s = static_cast<float>(k) - 2.5f;
    // Every swatch turns about one pivot at (0, -0.72) and sits 0.7 above it, which makes the fan.
    // Steps of 13 degrees run from -32.5 for k = 0 to 32.5 for k = 5.
    const Vector2 q = Sdf::Rotate(p - Vector2(0.0f, -0.72f), s * 13.0f) - Vector2(0.0f, 0.7f);
    return Sdf::RoundBox(q, {0.2f, 0.6f}, 0.14f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    float d = Sdf::Union(Tin(p), Lid(p));
    for (int k = 0; k < 5; ++k) d = Sdf::Union(d, PencilShape(p, PencilAt(k)));
    return d;
}

void PaintTile(SdfPainter& painter) {
    const Color silver(0.86f, 0.88f, 0.92f);
    painter.Shadow(TileSilhouette, {0.03f, -0.05f}, 0.07f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Lid, [=](Vector2 p) {
        // The blend runs from 0 at the lid's lower edge, y = 0.3, to 1 at its upper edge, y = 0.7,
        // so it is darkest below.
        return Mix(Deeper(silver, 0.25f), Lighter(silver, 0.4f), 0.5f + (p.y - 0.5f) * 2.5f);
    });
    const Color band[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    for (int i = 0; i < 6; ++i) {
        const float x = -0.55f + 0.22f * static_cast<float>(i);
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::RoundBox(p - Vector2(x, 0.5f), {0.08f, 0.1f}, 0.02f);
            },
            band[i]);
    }
    const Color shades[] = {{0.62f, 0.80f, 1.0f},
                            {0.44f, 0.66f, 1.0f},
                            {0.28f, 0.52f, 0.98f},
                            {0.18f, 0.38f, 0.86f},
                            {0.12f, 0.26f, 0.68f}};
    for (int k = 0; k < 5; ++k) {
        const Pencil pencil = PencilAt(k);
        // The body and wood below repeat the numbers in PencilShape, so that each can have its own
        // colour. Change them together, or the shadow no longer matches the pencils.
        auto body = [pencil](Vector2 p) {
            const Vector2 q = Sdf::Rotate(p - pencil.base, pencil.lean);
            return Sdf::RoundBox(q - Vector2(0.0f, 0.36f), {0.1f, 0.36f}, 0.02f);
        };
        auto wood = [pencil](Vector2 p) {
            const Vector2 q = Sdf::Rotate(p - pencil.base, pencil.lean);
            return Sdf::Triangle(q, {-0.1f, 0.72f}, {0.1f, 0.72f}, {0.0f, 0.98f});
        };
        auto lead = [pencil](Vector2 p) {
            const Vector2 q = Sdf::Rotate(p - pencil.base, pencil.lean);
            // At y = 0.89 the wood is 0.1 * 0.09 / 0.26, about 0.035, to each side, so the lead
            // meets its edges without a step.
            return Sdf::Triangle(q, {-0.035f, 0.89f}, {0.035f, 0.89f}, {0.0f, 0.98f});
        };
        const Color c = shades[k];
        painter.FillShaded(body, [=](Vector2 p) {
            // Runs from -1 at the left edge of the body to 1 at the right, so the blend goes from
            // light to dark and the pencil looks round.
            const float across = Sdf::Rotate(p - pencil.base, pencil.lean).x / 0.1f;
            return Mix(Lighter(c, 0.25f), Deeper(c, 0.3f), 0.5f + 0.5f * across);
        });
        painter.Fill(wood, Color(0.96f, 0.80f, 0.58f));
        painter.Fill(lead, c);
    }
    // Painted after the pencils: their bases at y = -0.5 lie behind the tin's front and have to be
    // covered.
    painter.FillShaded(Tin, [=](Vector2 p) {
        return Mix(Deeper(silver, 0.3f), Lighter(silver, 0.3f), 0.5f + (p.y + 0.38f) * 1.6f);
    });
    Glint(painter, {-0.55f, -0.2f}, 0.05f, 0.7f);
}

float StripTileSilhouette(Vector2 p) {
    float d = Swatch(p, 0);
    for (int k = 1; k < 6; ++k) d = Sdf::Union(d, Swatch(p, k));
    return d;
}

void PaintStripTile(SdfPainter& painter) {
    painter.Shadow(StripTileSilhouette, {0.03f, -0.05f}, 0.07f, WithAlpha(kShade, 0.35f));
    for (int k = 0; k < 6; ++k) {
        // From a pale pink to a deep one: only the top channel steps down.
        const float t = static_cast<float>(k) / 5.0f;
        const Color c(1.0f - 0.55f * t, 0.42f - 0.22f * t, 0.72f - 0.12f * t);
        auto shape = [k](Vector2 p) { return Swatch(p, k); };
        // The whole shape in white, then the colour over it. Adding 0.035 to the distance shrinks
        // the second shape by that much and leaves a white rim, which parts each swatch from the
        // one beneath.
        painter.Fill(shape, Color(1, 1, 1));
        painter.FillShaded(
            [k](Vector2 p) { return Swatch(p, k) + 0.035f; },
            [=](Vector2 p) { return Mix(Deeper(c, 0.15f), Lighter(c, 0.2f), 0.5f + p.y * 0.5f); });
    }
}

}  // namespace Game_67
