/*
 * Draws the toys' pictures from signed distances, which are negative inside a shape. Each picture
 * has a surface size and a key, a callback that paints its layers from back to front for
 * SdfArt::Texture, and a last pass through Finish. Shapes are functions of a point in drawing
 * units, x from -1 to 1 and y stretched by the aspect, so proportions hold at any pixel size.
 * Cards, icons and notes share SymbolDistance and PaintSymbol, while cracks are first grown as
 * segments and then measured point by point.
 */
#include "toys/kit/pictures/ToyPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Rng.h"
#include "platform/base/Str.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"

namespace toykit::ToyPictures {

namespace {

using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

Color Lighter(Color c, float t) {
    return Color::Lerp(c, Color(1, 1, 1, c.a), t);
}
Color Darker(Color c, float t) {
    return Color(c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a);
}
Color WithAlpha(Color c, float a) {
    return Color(c.r, c.g, c.b, a);
}

// Symbols fit a disc of radius about 0.5 around the origin.
float SymbolDistance(Symbol symbol, Vector2 p) {
    switch (symbol) {
        case Symbol::Star:
            return Sdf::Round(Sdf::Star5(p + Vector2(0, 0.04f), 0.47f, 0.48f), 0.05f);
        case Symbol::Heart:
            // Dividing the point by 0.88 shrinks the heart to 88 percent; multiplying the result
            // back keeps it in the caller's units, which edges and blurs are measured in.
            return Sdf::Heart((p + Vector2(0, 0.04f)) / 0.88f) * 0.88f;
        case Symbol::Circle:
            return Sdf::Circle(p, 0.45f);
        case Symbol::Diamond:
            return Sdf::Round(Sdf::Rhombus(p, {0.34f, 0.48f}), 0.04f);
        case Symbol::Triangle:
            return Sdf::Round(Sdf::Triangle(p, {-0.42f, -0.34f}, {0.42f, -0.34f}, {0.0f, 0.42f}), 0.06f);
        case Symbol::Moon:
            return Sdf::Moon(Sdf::Rotate(p, 35.0f) + Vector2(0.06f, 0), 0.30f, 0.47f, 0.42f);
        case Symbol::Clover: {
            // Three round leaves about a small heart, on a curling stem.
            float d = Sdf::Circle(p - Vector2(0.0f, 0.04f), 0.1f);
            for (float a : {90.0f, 210.0f, 330.0f}) {
                // The leaf at 90 degrees is centred at (0, 0.25), 0.21 out plus the shared lift of
                // 0.04, and so reaches y = 0.45, inside the symbols' disc.
                const float r = a * 0.01745329252f;
                d = Sdf::Union(
                    d, Sdf::Circle(p - Vector2(std::cos(r), std::sin(r)) * 0.21f - Vector2(0, 0.04f), 0.2f));
            }
            return Sdf::Union(d, Sdf::Segment(p, {0.0f, 0.0f}, {0.14f, -0.47f}, 0.045f));
        }
        // The tip lies 0.58 above the belly's centre, so the tangent points lie 0.3 * 0.3 / 0.58 =
        // 0.155 above it, at y = 0.035, and 0.257 to each side. Moving the tip or resizing the
        // belly means working these out again, or the outline gets a kink.
        case Symbol::Drop:
            // A round belly and the two lines tangent to it meeting at the tip.
            return Sdf::Round(
                Sdf::Union(Sdf::Circle(p - Vector2(0.0f, -0.12f), 0.3f),
                           Sdf::Triangle(p, {-0.257f, 0.035f}, {0.257f, 0.035f}, {0.0f, 0.46f})),
                0.02f);
        // The two triangles overlap between y = -0.05 and y = 0.08, which joins the halves without
        // a gap.
        case Symbol::Bolt:
            return Sdf::Round(Sdf::Union(Sdf::Triangle(p, {0.16f, 0.5f}, {-0.3f, -0.05f}, {0.1f, -0.05f}),
                                         Sdf::Triangle(p, {-0.1f, 0.08f}, {0.3f, 0.08f}, {-0.16f, -0.5f})),
                              0.03f);
    }
    // Reached only by a value outside the enum: 1 reads as outside at every point, so nothing is
    // drawn.
    return 1.0f;
}

// A symbol standing a little off its picture: a soft shadow, a top-lit body and a soft gloss.
void PaintSymbol(SdfPainter& painter, Symbol symbol, Color color, Vector2 centre, float scale,
                 bool shadow = true) {
    // The point goes into the symbol's own space and the distance comes back multiplied by
    // `scale`, so the blur widths below, also scaled, keep their proportion at any size.
    auto shape = [=](Vector2 p) { return SymbolDistance(symbol, (p - centre) / scale) * scale; };
    if (shadow) painter.Shadow(shape, {0.0f, -0.05f * scale}, 0.07f * scale, Color(0.3f, 0.15f, 0.2f, 0.26f));
    const Color top = Lighter(color, 0.22f), bottom = Darker(color, 0.14f);
    painter.FillShaded(shape, [=](Vector2 p) {
        return Color::Lerp(bottom, top, tb::Mathf::Clamp01((p.y - centre.y) / scale + 0.5f));
    });
    auto gloss = [=](Vector2 p) {
        const Vector2 q = (p - centre) / scale;
        // Adding 0.09 draws the symbol's outline in by that much, so the gloss stays clear of the
        // edge; the ellipse then keeps only a patch at the upper left.
        return Sdf::Intersect(SymbolDistance(symbol, q) + 0.09f,
                              Sdf::Ellipse(q - Vector2(-0.14f, 0.24f), {0.30f, 0.17f})) *
               scale;
    };
    // With no offset and a white colour, Shadow serves as a soft-edged fill.
    painter.Shadow(gloss, Vector2::zero(), 0.05f * scale, Color(1, 1, 1, 0.42f));
}

// Deep inside at every point, so a fill with it covers the whole surface and shows no edge.
float Everywhere(Vector2) {
    return -10.0f;
}

// Bilinear, clamped: set once on the shared texture where it is made.
std::shared_ptr<tb::Texture2D> Finish(std::shared_ptr<tb::Texture2D> texture) {
    texture->SetFilter(tb::Texture::Filter::Bilinear);
    texture->SetWrap(tb::Texture::Wrap::Clamp);
    return texture;
}

// Straight cracks from a point, as segments bucketed in a grid so each pixel measures only the
// few nearby.
struct CrackField {
    struct Segment {
        Vector2 a, b;
        float width;
    };
    std::vector<Segment> segments;
    static constexpr int kCells = 16;
    // Row by row, each cell lists indices into `segments`; indices stay good while that vector
    // grows, where pointers would not.
    std::vector<std::vector<int>> cells = std::vector<std::vector<int>>(kCells * kCells);
    float reach = 1.0f;

    // Only stores the segment: Distance can't find it until Index has run.
    void Add(Vector2 a, Vector2 b, float width) { segments.push_back({a, b, width}); }

    // Lists each segment in every cell that its bounding box, widened by `margin`, touches. The
    // margin must cover the line's width, any `grow` and the blur, or lines would be cut off at
    // cell borders. Call it once, after the last Add, since a second call would list every segment
    // again.
    void Index(float margin) {
        for (size_t s = 0; s < segments.size(); ++s) {
            const Segment& g = segments[s];
            const Vector2 lo = Vector2::Min(g.a, g.b) - Vector2(margin, margin);
            const Vector2 hi = Vector2::Max(g.a, g.b) + Vector2(margin, margin);
            const int x0 = Cell(lo.x), x1 = Cell(hi.x), y0 = Cell(lo.y), y1 = Cell(hi.y);
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x)
                    cells[static_cast<size_t>(y * kCells + x)].push_back(static_cast<int>(s));
            }
        }
    }
    // Maps -1..1 onto 16 cells of 0.125: -0.5 gives 4 and 0 gives 8. The clamp brings 1, which
    // would give 16, back to 15, and puts points beyond the square in the border cells.
    static int Cell(float v) {
        return std::clamp(static_cast<int>((v * 0.5f + 0.5f) * kCells), 0, kCells - 1);
    }

    // Looks in the point's own cell alone, which is enough because Index has already spread the
    // segments by their margin. Farther from a crack the answer is just 1, meaning outside, not
    // the true distance.
    float Distance(Vector2 p, float grow) const {
        float d = 1.0f;
        for (int s : cells[static_cast<size_t>(Cell(p.y) * kCells + Cell(p.x))]) {
            const Segment& g = segments[static_cast<size_t>(s)];
            d = std::min(d, Sdf::Segment(p, g.a, g.b, g.width + grow));
        }
        return d;
    }
};

std::shared_ptr<CrackField> MakeCracks(uint32_t seed) {
    auto field = std::make_shared<CrackField>();
    // All the random choices below come from this one generator in turn, so adding, removing or
    // moving a draw changes the cracks that follow it.
    tb::Rng rng(seed * 2654435761u + 17u);
    const int rays = rng.Range(9, 14);
    const float turn0 = rng.Range(0.0f, 2.0f * tb::Mathf::PI);
    std::vector<std::vector<Vector2>> arms;
    // Grows a crack from `from` in `angle`, turning a little at each step and now and then
    // splitting off a thinner branch.
    auto grow = [&](auto&& self, Vector2 from, float angle, float length, float width, int depth) -> void {
        std::vector<Vector2> arm = {from};
        float travelled = 0;
        while (travelled < length) {
            const float step = rng.Range(0.05f, 0.11f);
            angle += rng.Range(-0.22f, 0.22f);
            const Vector2 next = arm.back() + Vector2(std::cos(angle), std::sin(angle)) * step;
            // Stops short of the square's edge at 1, so no crack is cut off by the border of the
            // picture.
            if (next.Magnitude() > 0.97f) break;
            // Tapers with the distance covered before this step: full width at the start, and
            // towards 0.4 of it at the end, so a main crack goes from 0.011 to about 0.0044.
            const float w = width * (1.0f - 0.6f * travelled / length);
            field->Add(arm.back(), next, w);
            arm.push_back(next);
            travelled += step;
            // Main cracks have depth 0, their branches 1 and the twigs on those 2, where splitting
            // stops. After a crack's last step the remaining length can be zero or less; the
            // branch's loop then doesn't run and it adds nothing.
            if (depth < 2 && rng.Value() < 0.16f) {
                const float side = rng.Value() < 0.5f ? -1.0f : 1.0f;
                self(self, next, angle + side * rng.Range(0.4f, 0.8f),
                     (length - travelled) * rng.Range(0.3f, 0.6f), w * 0.7f, depth + 1);
            }
        }
        // Only main cracks are kept, in the order of their angles, because the rings below take
        // entries next to each other as neighbours.
        if (depth == 0) arms.push_back(std::move(arm));
    };
    for (int r = 0; r < rays; ++r) {
        // The jitter is at most 0.3 of the spacing either way. With 10 rays, 36 degrees apart,
        // each shifts by up to 10.8 degrees, so two neighbours start at least 14.4 degrees apart
        // and never swap places.
        const float angle =
            turn0 + 2.0f * tb::Mathf::PI * (static_cast<float>(r) + rng.Range(-0.3f, 0.3f)) / rays;
        grow(grow, Vector2::zero(), angle, rng.Range(0.55f, 0.95f), 0.011f, 0);
    }
    // Rings of short cracks joining neighbouring arms, like a web round the impact.
    for (float ring : {0.16f, 0.34f, 0.55f}) {
        for (size_t a = 0; a < arms.size(); ++a) {
            // Leaves out about three joins in ten, so the rings look broken.
            if (rng.Value() < 0.3f) continue;
            const auto& left = arms[a];
            // The remainder joins the last arm to the first and closes the ring.
            const auto& right = arms[(a + 1) % arms.size()];
            // Finds the arm's first point at or beyond the ring's radius, varied by 15 percent:
            // ring 0.34 looks for 0.289 to 0.391. The pointer goes into `arms`, which no longer
            // changes at this stage.
            auto at = [&](const std::vector<Vector2>& arm) -> const Vector2* {
                const float want = ring * rng.Range(0.85f, 1.15f);
                for (const Vector2& p : arm) {
                    if (p.Magnitude() >= want) return &p;
                }
                return nullptr;
            };
            const Vector2* p = at(left);
            const Vector2* q = at(right);
            // An arm that ended before reaching this radius has no point to join, so the ring has
            // a gap there.
            if (!p || !q) continue;
            // Bowed outwards a little at the middle.
            const Vector2 mid = (*p + *q) * 0.5f * rng.Range(1.02f, 1.08f);
            field->Add(*p, mid, 0.005f);
            field->Add(mid, *q, 0.005f);
        }
    }
    return field;
}

}  // namespace

// The names become part of the texture keys, so each symbol needs one of its own; two symbols
// under one name would ask for the same card or icon.
std::string_view SymbolName(Symbol symbol) {
    switch (symbol) {
        case Symbol::Star:
            return "star";
        case Symbol::Heart:
            return "heart";
        case Symbol::Circle:
            return "circle";
        case Symbol::Diamond:
            return "diamond";
        case Symbol::Triangle:
            return "triangle";
        case Symbol::Moon:
            return "moon";
        case Symbol::Clover:
            return "clover";
        case Symbol::Drop:
            return "drop";
        case Symbol::Bolt:
            return "bolt";
    }
    return "symbol";
}

namespace {

// The card's edge in drawing units: x spans [-1, 1], y [-1 / aspect, 1 / aspect].
Vector2 CardHalf(float aspect) {
    // The floor of 0.1 keeps a zero or negative aspect from dividing badly and holds the half
    // height to 10. A portrait card of 3:4 gets 1.333, a landscape one of 4:3 gets 0.75.
    return {1.0f, 1.0f / std::max(aspect, 0.1f)};
}
// 256 high at 3:4 gives 192 pixels and at 4:3 gives 341. At least one pixel is kept for tiny or
// zero sizes.
int CardWidth(int height, float aspect) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
}
// The box stops 0.18 short of the card's edge on each side, and Annular turns its outline into a
// line.
float CardFrame(Vector2 p, Vector2 half, float width) {
    return Sdf::Annular(Sdf::RoundBox(p, half - Vector2(0.18f, 0.18f), 0.14f), width);
}

}  // namespace

std::shared_ptr<tb::Texture2D> CardFace(Symbol symbol, Color color, int height, float aspect) {
    const Color ground = Color(1.0f, 0.985f, 0.955f);
    const Vector2 half = CardHalf(aspect);
    tb::SdfArt::Surface surface{CardWidth(height, aspect), height, 1.0f, ground};
    // Symbol, colour and aspect each change what the callback paints, so each has to be in the
    // key.
    const std::string key = tb::Str("card-face/", SymbolName(symbol), "/", color.ToHex(), "/", aspect);
    return Finish(tb::SdfArt::Texture(key, surface, [=](SdfPainter& painter) {
        // Dividing by half.y fits the gradient to any aspect: the top edge gives 0.533 + 0.5,
        // clamped to 1, and the bottom edge just under 0, clamped to 0.
        painter.FillShaded(Everywhere, [=](Vector2 p) {
            return Color::Lerp(Color(0.975f, 0.95f, 0.92f), ground,
                               tb::Mathf::Clamp01(p.y * 0.4f / half.y * 1.333f + 0.5f));
        });
        painter.Fill([=](Vector2 p) { return CardFrame(p, half, 0.022f); }, Lighter(color, 0.5f));
        // The symbol as large as the shorter side allows; small ones in two corners.
        const float scale = 1.15f * std::min(1.0f, half.y);
        // A portrait card gets the full 1.15; a 4:3 landscape one, with half height 0.75, gets
        // 0.86.
        PaintSymbol(painter, symbol, color, {0.0f, 0.0f}, scale);
        const Vector2 corner(half.x - 0.44f, half.y - 0.47f);
        const float small = half.y < half.x ? 0.18f : 0.22f;
        // Landscape cards are shorter, so their small symbols shrink and sit nearer the edges: at
        // (0.64, 0.41) for 4:3, against (0.56, 0.86) for 3:4 portrait.
        const Vector2 at = half.y < half.x ? Vector2(half.x - 0.36f, half.y - 0.34f) : corner;
        PaintSymbol(painter, symbol, Lighter(color, 0.15f), {-at.x, at.y}, small, false);
        PaintSymbol(painter, symbol, Lighter(color, 0.15f), {at.x, -at.y}, small, false);
    }));
}

std::shared_ptr<tb::Texture2D> CardBack(Color color, int height, float aspect) {
    return CardBack(color, Color(1, 1, 1, 0.9f), height, aspect);
}

std::shared_ptr<tb::Texture2D> CardBack(Color color, Color accent, int height, float aspect) {
    const Vector2 half = CardHalf(aspect);
    // This colour, which the shorter overload passes, selects the plain design, so the two
    // constants must stay equal. A caller who passes exactly this accent gets the plain design
    // too.
    const bool plainAccent = accent == Color(1, 1, 1, 0.9f);
    tb::SdfArt::Surface surface{CardWidth(height, aspect), height, 1.0f, color};
    const std::string key = tb::Str("card-back/", color.ToHex(), "/", accent.ToHex(), "/", aspect);
    return Finish(tb::SdfArt::Texture(key, surface, [=](SdfPainter& painter) {
        painter.FillShaded(Everywhere, [=](Vector2 p) {
            return Color::Lerp(Darker(color, 0.10f), Lighter(color, 0.10f),
                               tb::Mathf::Clamp01(p.y * 0.4f / half.y * 1.333f + 0.5f));
        });
        const float cell = 0.2f;
        const Color lattice =
            plainAccent ? WithAlpha(Lighter(color, 0.45f), 0.55f) : WithAlpha(accent, 0.32f);
        painter.Fill(
            [=](Vector2 p) {
                // Folds the card into 0.2 squares about the nearest lattice point, so one diamond
                // repeats everywhere: x = 0.27 rounds to point 0.2 and leaves 0.07.
                const Vector2 q(p.x - cell * std::round(p.x / cell), p.y - cell * std::round(p.y / cell));
                // Clipped to a box 0.26 in from the edge, so the diamonds stay inside the frame,
                // which runs at 0.18.
                return Sdf::Intersect(Sdf::Rhombus(q, {0.045f, 0.06f}),
                                      Sdf::RoundBox(p, half - Vector2(0.26f, 0.26f), 0.1f));
            },
            lattice);
        painter.Fill([=](Vector2 p) { return CardFrame(p, half, 0.03f); }, accent);
        // Shrinks with a landscape card's half height: 0.34 on portrait, 0.255 on 4:3. The star's
        // scale is taken from it, 0.34 / 0.68 = 0.5, so the star keeps its share of the disc.
        const float medallion = 0.34f * std::min(1.0f, half.y / 1.0f);
        painter.Shadow([=](Vector2 p) { return Sdf::Circle(p, medallion); }, {0, -0.03f}, 0.05f,
                       Color(0, 0, 0, 0.18f));
        if (plainAccent) {
            painter.Fill([=](Vector2 p) { return Sdf::Circle(p, medallion); }, Color(1.0f, 0.985f, 0.955f));
            PaintSymbol(painter, Symbol::Star, color, {0.0f, 0.0f}, medallion / 0.68f, false);
        } else {
            // A ring of the accent round a star of it on the back's own colour.
            painter.Fill([=](Vector2 p) { return Sdf::Circle(p, medallion); }, accent);
            // Painted over the accent disc and 0.04 smaller, which leaves the ring showing.
            painter.Fill([=](Vector2 p) { return Sdf::Circle(p, medallion - 0.04f); }, Darker(color, 0.12f));
            PaintSymbol(painter, Symbol::Star, accent, {0.0f, 0.0f}, medallion / 0.68f, false);
        }
    }));
}

std::shared_ptr<tb::Texture2D> SymbolIcon(Symbol symbol, Color color, int size) {
    tb::SdfArt::Surface surface{size, size, 1.0f, color};
    const std::string key = tb::Str("symbol/", SymbolName(symbol), "/", color.ToHex());
    return Finish(tb::SdfArt::Texture(key, surface, [=](SdfPainter& painter) {
        // At scale 1.6 a symbol reaches about 0.8 from its centre. The lift of 0.05 makes room
        // below for the shadow, which drops 0.08 and blurs by 0.112, ending near y = -0.94.
        PaintSymbol(painter, symbol, color, {0.0f, 0.05f}, 1.6f);
    }));
}

std::shared_ptr<tb::Texture2D> Balloon(Color color, int height) {
    tb::SdfArt::Surface surface{height * 4 / 5, height, 1.0f, color};
    const std::string key = tb::Str("balloon/", color.ToHex());
    return Finish(tb::SdfArt::Texture(key, surface, [=](SdfPainter& painter) {
        // An egg: wider above its middle, narrowing to the knot.
        auto body = [](Vector2 p) {
            Vector2 q = p - Vector2(0.0f, 0.2f);
            // Dividing x by more than 1 widens the shape and by less narrows it: 1.108 at the top,
            // where q.y is 0.9, and 0.892 at the bottom.
            q.x /= 1.0f + 0.12f * std::clamp(q.y, -1.0f, 1.0f);
            return Sdf::Ellipse(q, {0.76f, 0.9f});
        };
        auto knot = [](Vector2 p) {
            return Sdf::Round(Sdf::Triangle(p, {0.0f, -0.66f}, {-0.07f, -0.8f}, {0.07f, -0.8f}), 0.02f);
        };
        auto string = [](Vector2 p) {
            // Cuts the string off above the knot's base. The sine is zero at that height, so the
            // string starts exactly under the knot.
            if (p.y > -0.8f) return 1.0f;
            const float x = 0.05f * std::sin((p.y + 0.8f) * 14.0f);
            // This measures sideways, which overstates the distance where the string slants; the
            // factor 0.9 makes up for part of that.
            return std::fabs(p.x - x) * 0.9f - 0.007f;
        };
        // String, knot and body are painted in this order so that each covers the end of the one
        // before.
        painter.Fill(string, Color(0.55f, 0.52f, 0.56f, 0.9f));
        painter.Fill(knot, Darker(color, 0.18f));
        const Vector2 light(-0.3f, 0.62f);
        painter.FillShaded(body, [=](Vector2 p) {
            // 0 at the light and 1 at 1.55 away; the body's bottom, at (0, -0.7), gives about
            // 0.87. The power of 1.25 below keeps the lit side broad.
            const float t = tb::Mathf::Clamp01((p - light).Magnitude() / 1.55f);
            return Color::Lerp(Lighter(color, 0.32f), Darker(color, 0.22f), std::pow(t, 1.25f));
        });
        painter.Shadow(
            [](Vector2 p) {
                return Sdf::Ellipse(Sdf::Rotate(p - Vector2(-0.34f, 0.6f), -30.0f), {0.11f, 0.22f});
            },
            Vector2::zero(), 0.05f, Color(1, 1, 1, 0.8f));
        painter.Shadow([](Vector2 p) { return Sdf::Circle(p - Vector2(-0.16f, 0.86f), 0.04f); },
                       Vector2::zero(), 0.02f, Color(1, 1, 1, 0.7f));
    }));
}

std::shared_ptr<tb::Texture2D> RubberShreds(int size) {
    const tb::SdfArt::Surface surface{size, size, 1.0f, Color(1, 1, 1, 0)};
    return Finish(tb::SdfArt::Texture(tb::Str("rubber-shreds/", size), surface, [](SdfPainter& painter) {
        const Vector2 centres[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
        for (int k = 0; k < 4; ++k) {
            const Vector2 c = centres[k];
            painter.Fill(
                [=](Vector2 p) {
                    // The turn and the phases of the sines depend on k, so the four scraps differ.
                    const Vector2 q = Sdf::Rotate(p - c, 40.0f * static_cast<float>(k));
                    // A ragged scrap: a blob whose edge is torn by a few sines.
                    const float a = std::atan2(q.y, q.x);
                    // The radius is at most 0.26 + 0.06 + 0.035 = 0.355, so a scrap stays within
                    // its own quarter, which reaches 0.5 from its centre. The factors 3 and 7 on
                    // the angle must be whole numbers, or the outline would break where atan2
                    // jumps from pi to -pi.
                    const float r = 0.26f + 0.06f * std::sin(a * 3.0f + static_cast<float>(k)) +
                                    0.035f * std::sin(a * 7.0f + 2.0f * static_cast<float>(k));
                    return Sdf::Length(Vector2(q.x, q.y * 1.5f)) - r;
                },
                Color::white());
        }
    }));
}

namespace {

// Seven-segment strokes, rounded: legible at the size a note's corner gives them, in any value.
float Digit(Vector2 p, int digit, Vector2 centre, float height) {
    // Bit s of a digit's mask switches on stroke ends[s], so both tables must keep the same order.
    // `digit` has to be 0 to 9, as nothing here checks it.
    static constexpr unsigned kMasks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float w = height * 0.28f, h = height * 0.5f, r = height * 0.09f;
    const Vector2 q = p - centre;
    // a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle.
    const Vector2 ends[7][2] = {{{-w, h}, {w, h}},   {{w, h}, {w, 0}},    {{w, 0}, {w, -h}},
                                {{-w, -h}, {w, -h}}, {{-w, 0}, {-w, -h}}, {{-w, h}, {-w, 0}},
                                {{-w, 0}, {w, 0}}};
    float d = 1e9f;
    for (int s = 0; s < 7; ++s)
        if (kMasks[digit] & (1u << s)) d = std::min(d, Sdf::Segment(q, ends[s][0], ends[s][1], r));
    return d;
}

// Lays the digits out about `centre`: two digits 0.1 high are 0.078 apart, at -0.039 and 0.039.
// `value` must not be negative, since a minus sign would index outside Digit's masks; BankNote
// clamps it first.
float Number(Vector2 p, int value, Vector2 centre, float height) {
    const std::string digits = std::to_string(value);
    const float step = height * 0.78f;
    const float first = -step * 0.5f * static_cast<float>(digits.size() - 1);
    float d = 1e9f;
    for (size_t i = 0; i < digits.size(); ++i)
        d = std::min(d, Digit(p, digits[i] - '0',
                              centre + Vector2(first + step * static_cast<float>(i), 0.0f), height));
    return d;
}

// A head and shoulders, cut off at the bottom of a disc of `radius` about `centre`.
float Portrait(Vector2 p, Vector2 centre, float radius) {
    const Vector2 q = (p - centre) / radius;
    const float head = Sdf::Ellipse(q - Vector2(0.0f, 0.22f), {0.3f, 0.36f});
    const float shoulders = Sdf::Ellipse(q - Vector2(0.0f, -0.72f), {0.66f, 0.5f});
    // Clipping at 0.92 of the radius keeps the shoulders off the emblem's rim.
    return Sdf::Intersect(Sdf::Union(head, shoulders), Sdf::Circle(q, 0.92f)) * radius;
}

}  // namespace

std::shared_ptr<tb::Texture2D> BankNote(Color color, int width) {
    // The style's other fields keep their defaults, so this note has no value and shows a star for
    // its emblem.
    return BankNote(color, BankNoteStyle{.width = width});
}

std::shared_ptr<tb::Texture2D> BankNote(Color color, const BankNoteStyle& style) {
    const int width = std::max(1, style.width);
    // 512 wide gives 512 / 2.2 = 232.7, rounded to 233 high.
    const int height = style.onSquare ? width : std::max(1, static_cast<int>(std::lround(width / 2.2f)));
    const Color paper = Lighter(color, 0.78f);
    // Clamped before the key is made, so -5 and 0 ask for the same picture; the limit also holds
    // Number to six digits.
    const int value = std::clamp(style.value, 0, 999999);
    tb::SdfArt::Surface surface{width, height, 1.0f, paper};
    const std::string key = tb::Str("bank-note/", color.ToHex(), "/", value, style.onSquare ? "/square" : "");
    const bool square = style.onSquare;
    return Finish(tb::SdfArt::Texture(key, surface, [=](SdfPainter& painter) {
        // On a square the note is a band across the middle, with clear ground above and below.
        const auto sheet = [square](Vector2 p) {
            // The band's half height of 1 / 2.2 is that of an ordinary note, so all the painting
            // below uses the same coordinates for both shapes.
            return square ? Sdf::RoundBox(p, {0.995f, 1.0f / 2.2f}, 0.03f) : Everywhere(p);
        };
        painter.FillShaded(sheet, [=](Vector2 p) {
            return Color::Lerp(Lighter(color, 0.68f), paper, tb::Mathf::Clamp01(p.y + 0.5f));
        });
        // Engraved-looking waves in a band round the edge.
        painter.Fill(
            [](Vector2 p) {
                const float band = Sdf::Annular(Sdf::RoundBox(p, {0.89f, 0.38f}, 0.05f), 0.035f);
                // Negative where the sine is within 0.35 of zero, which leaves thin lines about pi
                // / 70 = 0.045 apart, bent by the inner sine. Dividing by 70, the rate at which
                // the phase runs along x, brings the value back to roughly a distance.
                const float waves =
                    (std::fabs(std::sin(p.x * 70.0f + 3.0f * std::sin(p.y * 40.0f))) - 0.35f) / 70.0f;
                return Sdf::Intersect(band, waves);
            },
            WithAlpha(color, 0.65f));
        painter.Fill(
            [](Vector2 p) {
                return Sdf::Annular(Sdf::RoundBox(p, {0.95f, 0.42f}, 0.05f), 0.006f);
            },
            color);
        // A rosette on the left, an emblem on the right.
        painter.Fill(
            [](Vector2 p) {
                const Vector2 q = p - Vector2(-0.42f, 0.0f);
                const float r = q.Magnitude(), a = std::atan2(q.y, q.x);
                // The same method with the radius as phase gives rings about 0.052 apart, some
                // five within 0.27. The 8 makes eight waves round each ring and must stay whole,
                // or a seam would show at the left, where the angle wraps.
                const float rings =
                    (std::fabs(std::sin(r * 60.0f + 2.5f * std::sin(a * 8.0f))) - 0.45f) / 60.0f;
                return Sdf::Intersect(Sdf::Circle(q, 0.27f), rings);
            },
            WithAlpha(Darker(color, 0.1f), 0.6f));
        painter.Fill([](Vector2 p) { return Sdf::Circle(p - Vector2(0.42f, 0.0f), 0.24f); },
                     Lighter(color, 0.25f));
        painter.Fill(
            [](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - Vector2(0.42f, 0.0f), 0.24f), 0.012f); },
            Darker(color, 0.15f));
        if (value > 0) {
            painter.Fill([](Vector2 p) { return Portrait(p, {0.42f, 0.0f}, 0.24f); }, Darker(color, 0.35f));
        } else {
            PaintSymbol(painter, Symbol::Star, Color(1.0f, 0.97f, 0.9f), {0.42f, 0.0f}, 0.34f, false);
        }
        // Plain corners for the value.
        for (const Vector2 c : {Vector2(-0.72f, 0.23f), Vector2(0.72f, -0.23f)}) {
            painter.Fill(
                [c](Vector2 p) {
                    return Sdf::RoundBox(p - c, {0.11f, 0.075f}, 0.05f);
                },
                Color(1, 1, 1, 0.85f));
            if (value > 0) {
                // Three digits 0.11 high would span about 0.23, more than the corner's width of
                // 0.22; at 0.085 they take about 0.18.
                const float tall = value >= 100 ? 0.085f : 0.11f;
                painter.Fill([=](Vector2 p) { return Number(p, value, c, tall); }, Darker(color, 0.45f));
            }
        }
        if (value > 0)
            painter.Fill(
                [=](Vector2 p) {
                    return Number(p, value, {-0.42f, 0.0f}, 0.3f);
                },
                WithAlpha(Darker(color, 0.4f), 0.9f));
    }));
}

std::shared_ptr<tb::Texture2D> CrackDecal(uint32_t seed, int size) {
    tb::SdfArt::Surface surface{size, size, 1.0f, Color(1, 1, 1, 0)};
    const std::string key = tb::Str("crack/", seed);
    return Finish(tb::SdfArt::Texture(key, surface, [=](SdfPainter& painter) {
        const std::shared_ptr<CrackField> field = MakeCracks(seed);
        // Room for the widest crack, its dark side and the pixel of antialiasing.
        field->Index(0.011f + 0.02f + 2.0f / painter.PixelsPerUnit());
        // Grown by 0.004 and shifted down to the right, the dark copy shows along one side of the
        // pale lines painted over it. Index has to come first, or Distance finds no cracks.
        painter.Shadow([field](Vector2 p) { return field->Distance(p, 0.004f); }, {0.004f, -0.004f}, 0.01f,
                       Color(0.1f, 0.12f, 0.16f, 0.35f));
        painter.Fill([field](Vector2 p) { return field->Distance(p, 0.0f); }, Color(1, 1, 1, 0.92f));
        // The chipped spot where it was hit.
        painter.Shadow([](Vector2 p) { return Sdf::Circle(p, 0.03f); }, Vector2::zero(), 0.02f,
                       Color(1, 1, 1, 0.8f));
    }));
}

}  // namespace toykit::ToyPictures
