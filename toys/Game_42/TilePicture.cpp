/*
 * Draws the tile's picture from signed distance shapes, which are negative inside. Both entry
 * points share the same four parts: TileSilhouette joins them into one outline and PaintTile
 * colours them, so moving a part changes both. The order of the fills matters, as later ones cover
 * earlier ones: plank, grain, nail, handle, grip, head and glint.
 */
#include "toys/Game_42/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_42 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

float Plank(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, -0.5f), {0.78f, 0.22f}, 0.08f);
}
// The hammer leans over the plank, its handle down to the right.
float Handle(Vector2 p) {
    return Sdf::Segment(p, {-0.22f, 0.48f}, {0.62f, -0.34f}, 0.085f);
}
float Head(Vector2 p) {
    return Sdf::RoundBox(Sdf::Rotate(p - Vector2(-0.3f, 0.55f), -45.0f), {0.42f, 0.15f}, 0.05f);
}
float Nail(Vector2 p) {
    return Sdf::Union(Sdf::RoundBox(p - Vector2(-0.42f, -0.2f), {0.13f, 0.035f}, 0.02f),
                      Sdf::Segment(p, {-0.42f, -0.2f}, {-0.42f, -0.3f}, 0.03f));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(Plank(p), Handle(p)), Sdf::Union(Head(p), Nail(p)));
}

void PaintTile(SdfPainter& painter) {
    painter.FillShaded(Plank, [](Vector2 p) {
        return Mix(Color(0.80f, 0.56f, 0.32f), Color(0.98f, 0.80f, 0.54f), 0.5f + p.y);
    });
    for (const float y : {-0.44f, -0.56f}) {
        // Adding 0.04 to the plank's distance shrinks it, so the grain lines stop short of its
        // edge. The other term keeps a band 0.016 high around y.
        painter.Fill([y](Vector2 p) { return Sdf::Intersect(Plank(p) + 0.04f, std::fabs(p.y - y) - 0.008f); },
                     Color(0.70f, 0.48f, 0.28f, 0.6f));
    }
    painter.Fill(Nail, Color(0.46f, 0.36f, 0.30f));
    painter.FillShaded(Handle, [](Vector2 p) {
        return Mix(Color(0.62f, 0.38f, 0.20f), Color(0.86f, 0.62f, 0.38f), 0.5f + p.y);
    });
    // The grip follows the handle's line to the same lower end, and is thicker (0.1 against 0.085)
    // so that it hides the wood.
    painter.Fill([](Vector2 p) { return Sdf::Segment(p, {0.34f, -0.07f}, {0.62f, -0.34f}, 0.1f); }, kRed);
    painter.FillShaded(Head, [](Vector2 p) {
        return BallShade(Color(0.62f, 0.65f, 0.72f), p, {-0.3f, 0.55f}, 0.45f);
    });
    Glint(painter, {-0.42f, 0.7f}, 0.08f);
}

}  // namespace Game_42
