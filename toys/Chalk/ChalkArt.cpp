/*
 * Paints the chalk, the sponge, the slate and the wood from distance shapes and noise, then hands
 * them out as sprites, icons and textures. The stick and the sponge each have one painter that
 * serves both sprite and icon, so a change to it shows in both. A shape is a function that is
 * negative inside; std::max of two shapes keeps their overlap, and later layers cover earlier
 * ones. Noise comes from Fbm, and changes of brightness go through Scaled.
 */
#include "toys/Chalk/ChalkArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace Chalk::ChalkArt {

namespace {

using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// Octaves of gradient noise, about 0 (roughly -0.5 .. 0.5).
float Fbm(Vector2 p) {
    // Amplitudes of 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375; dividing by that total keeps the
    // range the same if the octave count changes.
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * (tb::Mathf::PerlinNoise(p.x, p.y) - 0.5f);
        total += amplitude;
        // A factor just off 2 and the shift keep the octaves' lattice points from lining up, which
        // would show as a grid.
        p = p * 2.03f + Vector2(17.1f, 9.3f);
        amplitude *= 0.5f;
    }
    return sum / total;
}

// Alpha passes through untouched. The clamp matters because callers pass factors above 1: a red of
// 0.97 times 1.05 is about 1.02 and is held at 1.
Color Scaled(Color c, float k) {
    return Color(std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
                 std::clamp(c.b * k, 0.0f, 1.0f), c.a);
}

constexpr Color kSpongeYellow{1.0f, 0.83f, 0.30f};

// Sprite canvases: the stick's spans [-1, 1]², its tip near the bottom-left corner.
constexpr Vector2 kStickTip{-0.82f, -0.82f};
constexpr float kStickAngle = 48.0f;

// At 48 degrees a length of 2.2 ends near (0.65, 0.81), so the stick's far end stays on the
// canvas.
void PaintStickCanvas(SdfPainter& painter) {
    PaintChalkStick(painter, kStickTip.x, kStickTip.y, kStickAngle, 2.2f, 0.15f, Color(0.97f, 0.97f, 0.95f));
}

}  // namespace

// One body function serves the shadow, the shading and the cut face, so they share an outline.
// `radius` must be above zero, since the taper and the shading divide by it. The shadow's offset
// and blur are fixed and do not scale with the stick.
void PaintChalkStick(SdfPainter& painter, float tipX, float tipY, float angleDegrees, float length,
                     float radius, Color color) {
    const float a = angleDegrees * tb::Mathf::Deg2Rad;
    const Vector2 along(std::cos(a), std::sin(a));
    const Vector2 across(-along.y, along.x);
    const Vector2 tip(tipX, tipY);
    // Local frame: s along the stick from the tip, t across it (+t the lit side).
    auto frame = [=](Vector2 p) {
        const Vector2 d = p - tip;
        return Vector2(Vector2::Dot(d, along), Vector2::Dot(d, across));
    };
    const float wear = 2.2f * radius;  // the worn, rounded cone at the writing end
    auto body = [=](Vector2 p) {
        const Vector2 q = frame(p);
        // Round where it writes: the radius grows from a small worn point to the full stick.
        const float grow = std::clamp(q.x / wear, 0.0f, 1.0f);
        // The half-thickness is 0.35 of the radius at the tip, 0.675 a quarter of the way along
        // the cone and full from `wear` on; the square root makes it swell quickly, which rounds
        // the nose.
        const float r = radius * (0.35f + 0.65f * std::sqrt(grow));
        const float side = std::fabs(q.y) - r;
        const float ends = std::max(-q.x, q.x - length);
        return std::max(side, ends) - 0.02f * radius;
    };
    painter.Shadow(body, {0.03f, -0.05f}, 0.05f, Color(0.05f, 0.08f, 0.06f, 0.35f));
    painter.FillShaded(body, [=](Vector2 p) {
        const Vector2 q = frame(p);
        // Shade is 1.02 on the axis, 0.86 at the lit edge and 0.74 at the far one. The outline
        // reaches slightly past the radius, hence the clamp.
        const float t = std::clamp(q.y / radius, -1.0f, 1.0f);
        // Round in section: lit across the top, falling off toward the far side, plus dust grain.
        const float shade = 0.80f + 0.22f * std::sqrt(std::max(0.0f, 1.0f - t * t)) + 0.06f * t;
        const float grain = 0.05f * Fbm(p * 38.0f);
        return Scaled(color, shade + grain);
    });
    // The far end's cut face, a little darker than the side.
    auto face = [=](Vector2 p) {
        const Vector2 q = frame(p);
        // Centred on the end itself, so about half lies beyond the stick; the max with the body
        // cuts that half off.
        return Sdf::Ellipse(Vector2(q.x - length, q.y), {0.35f * radius, radius * 0.98f});
    };
    painter.Fill([=](Vector2 p) { return std::max(face(p), body(p)); }, Scaled(color, 0.78f));
    // Chalk dust on the worn tip.
    painter.Fill([=](Vector2 p) { return Sdf::Circle(p - (tip + along * (0.5f * wear)), 0.6f * radius); },
                 Color(1, 1, 1, 0.35f));
}

// Layers, pores and noise are worked out in the block's own frame, so they turn with it. The half
// sizes must be above zero: `hh` divides the shading and sets the pore cells.
void PaintSponge(SdfPainter& painter, float cx, float cy, float hw, float hh, float angleDegrees) {
    const Vector2 centre(cx, cy);
    auto local = [=](Vector2 p) { return Sdf::Rotate(p - centre, angleDegrees); };
    const float r = 0.28f * std::min(hw, hh);
    auto block = [=](Vector2 p) { return Sdf::RoundBox(local(p), {hw, hh}, r); };
    painter.Shadow(block, {0.03f, -0.06f}, 0.06f, Color(0.08f, 0.06f, 0.02f, 0.4f));
    // A green scouring layer along the bottom, the soft yellow block above it.
    const float split = -0.45f * hh;
    painter.FillShaded(block, [=](Vector2 p) {
        const Vector2 q = local(p);
        if (q.y < split) {
            const float n = 0.10f * Fbm(q * 30.0f);
            return Scaled(Color(0.30f, 0.62f, 0.36f), 0.9f + n + 0.1f * (q.y - split) / hh);
        }
        // Runs from 0.88 at the split to 1.02 at the top edge, before the noise.
        const float light = 0.88f + 0.14f * (q.y - split) / (hh - split);
        return Scaled(kSpongeYellow, light + 0.06f * Fbm(q * 9.0f));
    });
    // Pores: irregular darker pits across the yellow.
    painter.Fill(
        [=](Vector2 p) {
            const Vector2 q = local(p);
            // A positive distance means outside, so no pore is cut into the green layer or the
            // thin strip above it.
            if (q.y < split + 0.04f * hh) return 1.0f;
            const float cell = 0.22f * hh;
            // Points in one cell share these indices, so they read the same noise and agree on one
            // pore.
            const Vector2 g(std::floor(q.x / cell), std::floor(q.y / cell));
            const float jx = tb::Mathf::PerlinNoise(g.x * 1.7f + 3.1f, g.y * 2.3f + 0.7f);
            const float jy = tb::Mathf::PerlinNoise(g.x * 2.9f + 5.3f, g.y * 1.1f + 8.1f);
            // Noise of 0 to 1 puts the centre between 0.2 and 0.8 of the cell and makes the radius
            // 0.12 to 0.34 of it.
            const Vector2 c((g.x + 0.2f + 0.6f * jx) * cell, (g.y + 0.2f + 0.6f * jy) * cell);
            const float size =
                cell * (0.12f + 0.22f * tb::Mathf::PerlinNoise(g.x * 0.9f + 11.0f, g.y * 0.7f));
            // Adding to the block's distance shrinks it, so pores stop short of the outline.
            return std::max(Sdf::Circle(q - c, size), block(p) + 0.02f * hh);
        },
        Scaled(kSpongeYellow, 0.72f));
    // A soft sheen along the top edge.
    painter.Fill(
        [=](Vector2 p) {
            const Vector2 q = local(p);
            return std::max(
                Sdf::RoundBox(q - Vector2(0.0f, 0.78f * hh), {0.85f * hw, 0.09f * hh}, 0.08f * hh), block(p));
        },
        Color(1, 1, 1, 0.28f));
}

// The pivot maps the tip from [-1, 1] to [0, 1]: (-0.82 + 1) / 2 = 0.09 on both axes. That holds
// only while the canvas is square with a half width of 1.
std::shared_ptr<tb::Sprite> ChalkStickSprite() {
    const tb::SdfArt::Surface surface{
        .width = 256, .height = 256, .halfWidth = 1.0f, .bleed = Color(1, 1, 1, 0)};
    auto texture = tb::SdfArt::Texture("chalk stick", surface, PaintStickCanvas);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    // Pivot at the tip, so the chalk's position is where it writes.
    const Vector2 pivot((kStickTip.x + 1.0f) * 0.5f, (kStickTip.y + 1.0f) * 0.5f);
    return tb::Sprite::Create(texture, tb::Rect(0, 0, 256, 256), pivot, 230.0f);
}

// At 256 by 192 the canvas reaches 0.75 above and below its centre, which leaves room for the
// tilted block and its shadow.
std::shared_ptr<tb::Sprite> SpongeSprite() {
    const tb::SdfArt::Surface surface{.width = 256, .height = 192, .halfWidth = 1.0f, .bleed = kSpongeYellow};
    auto texture = tb::SdfArt::Texture("chalk sponge", surface, [](SdfPainter& painter) {
        PaintSponge(painter, 0.0f, 0.02f, 0.84f, 0.52f, -8.0f);
    });
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    return tb::Sprite::Create(texture, tb::Rect(0, 0, 256, 192), {0.5f, 0.5f}, 300.0f);
}

namespace {

// `paint` is a plain function pointer, so the lambdas passed in cannot capture anything. The
// callback keeps its own copy of the name.
std::shared_ptr<tb::UiSprite> Icon(const std::string& name, void (*paint)(SdfPainter&)) {
    return tb::UiSprite::Procedural(name, {1, 1}, {}, [paint, name](float ppu) {
        // At least 16 pixels a side: 9.6 gives 16, 48.4 gives 48.
        const int px = std::max(16, static_cast<int>(std::lround(ppu)));
        SdfPainter painter(px, px, 1.0f);
        paint(painter);
        return painter.Finish(name, Color(1, 1, 1, 0));
    });
}

}  // namespace

// Built on the first call and then held by the static, so callers share one icon.
std::shared_ptr<tb::UiSprite> ChalkIcon() {
    static const auto icon = Icon("chalk icon", [](SdfPainter& painter) {
        PaintChalkStick(painter, -0.62f, -0.62f, 45.0f, 1.62f, 0.24f, Color(0.98f, 0.98f, 0.96f));
    });
    return icon;
}

std::shared_ptr<tb::UiSprite> SpongeIcon() {
    static const auto icon = Icon(
        "sponge icon", [](SdfPainter& painter) { PaintSponge(painter, 0.0f, 0.0f, 0.82f, 0.5f, -12.0f); });
    return icon;
}

// A constant distance of -1 counts every point as inside, so both passes cover the whole canvas,
// the translucent one on top.
std::shared_ptr<tb::Texture2D> SlateTexture() {
    const tb::SdfArt::Surface surface{.width = 512, .height = 736, .halfWidth = 1.0f};
    auto texture = tb::SdfArt::Texture("chalk slate", surface, [](SdfPainter& painter) {
        const Color slate(0.17f, 0.32f, 0.25f);
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [slate](Vector2 p) {
                               // Mottled stone, and clouds where old chalk was wiped away.
                               const float mottle = 0.10f * Fbm(p * 6.0f) + 0.05f * Fbm(p * 30.0f);
                               const float haze = std::max(0.0f, Fbm(p * 1.6f + Vector2(4, 2)) + 0.05f);
                               const Color c = Scaled(slate, 1.0f + mottle);
                               return Color::Lerp(c, Color(0.55f, 0.64f, 0.58f), 0.28f * haze);
                           });
        // A soft darkening toward the frame, where the light falls off.
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [](Vector2 p) {
                               // At the border t is 1 and alpha 0.3; 0.175 further in they are 0.5
                               // and 0.075; from 0.35 on the slate is left as it was. Beyond the
                               // rounded corners the distance turns negative and the clamp holds t
                               // at 1.
                               const float edge = -Sdf::RoundBox(p, {1.0f, 1.44f}, 0.2f);
                               const float t = std::clamp(1.0f - edge / 0.35f, 0.0f, 1.0f);
                               return Color(0.04f, 0.09f, 0.06f, 0.3f * t * t);
                           });
    });
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    return texture;
}

// The strip is 0.25 tall in canvas units, so the sine runs through about 3.6 waves across it;
// squaring it doubles them to about seven bands.
std::shared_ptr<tb::Texture2D> WoodTexture() {
    const tb::SdfArt::Surface surface{.width = 512, .height = 64, .halfWidth = 1.0f};
    auto texture = tb::SdfArt::Texture("chalk frame wood", surface, [](SdfPainter& painter) {
        const Color wood(0.90f, 0.76f, 0.56f);
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [wood](Vector2 p) {
                               // Grain: long rings along u, wavering with the noise.
                               const float ring =
                                   std::sin(p.y * 90.0f + 6.0f * Fbm(Vector2(p.x * 1.5f, p.y * 6.0f)));
                               const float fine = 0.04f * Fbm(Vector2(p.x * 3.0f, p.y * 120.0f));
                               return Scaled(wood, 0.96f + 0.05f * ring * ring + fine);
                           });
    });
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    return texture;
}

}  // namespace Chalk::ChalkArt
