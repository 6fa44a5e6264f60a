#include "toys/TSoapSlasher/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace TSoapSlasher {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kLip = 0.12f;  // the bar's side, seen below its top
constexpr Color kSoap{1.0f, 0.62f, 0.74f};
// The drawing is made in a square a little larger than the picture's and shrunk into it.
constexpr float kFit = 0.84f;

// The bar's top, with its lower right corner cut out in a step of blocks.
float Bar(Vector2 p) {
    p = p / kFit;
    const float whole = Sdf::RoundBox(p - Vector2(-0.08f, 0.08f), {0.72f, 0.52f}, 0.16f);
    const float cut = Sdf::Union(Sdf::RoundBox(p - Vector2(0.45f, -0.32f), {0.24f, 0.16f}, 0.02f),
                                 Sdf::RoundBox(p - Vector2(0.60f, -0.05f), {0.12f, 0.14f}, 0.02f));
    return kFit * Sdf::Subtract(whole, cut);
}
float Block(Vector2 p, Vector2 c, float turn) {
    return Sdf::RoundBox(Sdf::Rotate(p - c, turn), {0.085f, 0.085f}, 0.025f);
}
float Blocks(Vector2 p) {
    p = p / kFit;
    return kFit * Sdf::Union(Sdf::Union(Block(p, {0.56f, -0.70f}, 20.0f), Block(p, {0.82f, -0.46f}, -15.0f)),
                             Block(p, {0.30f, -0.80f}, 40.0f));
}
float Blade(Vector2 p) {
    p = p / kFit;
    return kFit * Sdf::RoundBox(Sdf::Rotate(p - Vector2(0.30f, -0.20f), -28.0f), {0.22f, 0.05f}, 0.03f);
}
float Handle(Vector2 p) {
    p = p / kFit;
    return kFit * Sdf::Segment(p, {0.42f, -0.28f}, {0.78f, -0.52f}, 0.07f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    const float bar = Sdf::Union(Bar(p), Bar(p + Vector2(0, kLip)));
    return Sdf::Union(Sdf::Union(bar, Blocks(p)), Sdf::Union(Blade(p), Handle(p)));
}

void PaintTile(SdfPainter& painter) {
    // The bar's side, then its satin top with the block grid pressed in faintly.
    painter.Fill([](Vector2 p) { return Bar(p + Vector2(0, kLip)); }, Deeper(kSoap, 0.25f));
    painter.FillShaded(
        Bar, [](Vector2 p) { return Mix(kSoap, Lighter(kSoap, 0.35f), 0.5f + 0.6f * (p.y - p.x) * 0.5f); });
    painter.Fill(
        [](Vector2 p) {
            const float gx = std::fabs(std::fmod(p.x + 2.0f, 0.2f) - 0.1f);
            const float gy = std::fabs(std::fmod(p.y + 2.0f, 0.2f) - 0.1f);
            return std::max(0.1f - std::max(gx, gy) - 0.008f, Bar(p) + 0.04f);
        },
        WithAlpha(Deeper(kSoap, 0.2f), 0.35f));
    painter.FillShaded(Blocks,
                       [](Vector2 p) { return Mix(Deeper(kSoap, 0.1f), Lighter(kSoap, 0.25f), 0.5f + p.y); });
    painter.FillShaded(Blade, [](Vector2 p) {
        return Mix(Color(0.62f, 0.66f, 0.76f), Color(0.97f, 0.98f, 1.0f), 0.5f + 2.0f * (p.y + 0.2f));
    });
    painter.FillShaded(
        Handle, [](Vector2 p) { return Mix(kBlue, Lighter(kBlue, 0.3f), 0.5f + 2.0f * (p.y + 0.4f)); });
    Glint(painter, Vector2(-0.45f, 0.38f) * kFit, 0.16f * kFit, 0.7f);
}

}  // namespace TSoapSlasher
