#include "shell/home/ToyIconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace ToyIconArt {

namespace {

using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kPi = 3.14159265f;

// Every picture is lit from the upper left and shaded toward one deep violet, the colour of the
// shell's shadows, so the set reads as one family on any tile.
constexpr Color kShade{0.22f, 0.10f, 0.36f};
constexpr Color kGloss{1, 1, 1, 0.85f};

constexpr Color kRed{0.98f, 0.33f, 0.42f};
constexpr Color kOrange{1.00f, 0.58f, 0.20f};
constexpr Color kYellow{1.00f, 0.82f, 0.22f};
constexpr Color kGreen{0.34f, 0.82f, 0.44f};
constexpr Color kBlue{0.33f, 0.60f, 1.00f};
constexpr Color kPurple{0.64f, 0.45f, 0.96f};
constexpr Color kPink{1.00f, 0.45f, 0.64f};

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Color Lighter(Color c, float t) {
    return Mix(c, Color(1, 1, 1, c.a), t);
}

Color Deeper(Color c, float t) {
    return Mix(c, Color(kShade.r, kShade.g, kShade.b, c.a), t);
}

Color WithAlpha(Color c, float a) {
    return Color(c.r, c.g, c.b, a);
}

// Blends two shapes with a fillet of radius k, for shapes that should read as one soft body.
float SmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

// An ellipse turned by `degrees` about its centre.
float TurnedEllipse(Vector2 p, Vector2 centre, Vector2 radii, float degrees) {
    return Sdf::Ellipse(Sdf::Rotate(p - centre, degrees), radii);
}

// A rounded body shaded as a ball: bright toward the upper left, deeper at the far rim.
Color BallShade(Color base, Vector2 p, Vector2 centre, float radius) {
    const Vector2 q = (p - centre) / radius;
    const float light = std::clamp(0.62f - 0.55f * Sdf::Length(q - Vector2(-0.38f, 0.42f)), 0.0f, 0.6f);
    const float dark = Smooth(0.45f, 1.25f, Sdf::Length(q - Vector2(-0.25f, 0.3f)));
    return Deeper(Lighter(base, light * 0.75f), dark * 0.38f);
}

// The small white highlight that makes a round body glossy.
void Glint(SdfPainter& painter, Vector2 centre, float radius, float strength = 1.0f) {
    painter.Fill(
        [=](Vector2 p) {
            return TurnedEllipse(p, centre + Vector2(-0.4f, 0.44f) * radius, Vector2(0.3f, 0.17f) * radius,
                                 -40);
        },
        WithAlpha(kGloss, kGloss.a * strength));
}

// One bubble of a pop toy: a glossy dome, or a pushed-in hollow once popped.
void Dome(SdfPainter& painter, Vector2 centre, float radius, Color base, bool popped) {
    auto disc = [=](Vector2 p) { return Sdf::Circle(p - centre, radius); };
    painter.Shadow(disc, {0, -0.035f}, 0.04f, WithAlpha(kShade, 0.3f));
    if (!popped) {
        painter.FillShaded(disc, [=](Vector2 p) { return BallShade(base, p, centre, radius); });
        Glint(painter, centre, radius);
        return;
    }
    // A hollow catches the light on its lower right, the opposite of a dome.
    painter.FillShaded(disc, [=](Vector2 p) {
        const Vector2 q = (p - centre) / radius;
        const float t = std::clamp(0.5f + 0.6f * Vector2::Dot(q, Vector2(0.6f, -0.7f)), 0.0f, 1.0f);
        return Mix(Deeper(base, 0.32f), Lighter(base, 0.2f), t);
    });
    painter.Fill(
        [=](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - centre, radius * 0.9f), radius * 0.06f); },
        WithAlpha(Lighter(base, 0.45f), 0.7f));
}

// A flat body with a darker rim along its bottom, the shell's "pressable" look: the body is the
// shape raised by `lip`.
template <class Shape>
void LippedBody(SdfPainter& painter, Shape shape, float lip, Color top, Color bottom) {
    painter.Fill(shape, Deeper(bottom, 0.3f));
    auto body = [=](Vector2 p) { return shape(p - Vector2(0, lip)); };
    painter.FillShaded(body, [=](Vector2 p) { return Mix(bottom, top, 0.5f + p.y * 0.6f); });
}

// ---- the pop-it sheet: a rounded square with a 3 x 3 grid of domes ------------------------------

constexpr float kSheetLip = 0.07f;

float Sheet(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0, -0.02f), {0.82f, 0.8f}, 0.28f);
}

void PaintPopSheet(SdfPainter& painter) {
    LippedBody(painter, Sheet, kSheetLip, Color(0.93f, 0.89f, 1.0f), Color(0.80f, 0.74f, 0.98f));
    // A faint sheen across the upper left of the sheet.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Intersect(Sheet(p - Vector2(0, kSheetLip)),
                                  TurnedEllipse(p, {-0.5f, 0.6f}, {0.5f, 0.22f}, -40));
        },
        Color(1, 1, 1, 0.35f));
    const std::array<Color, 3> rows = {kRed, kYellow, kBlue};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Vector2 centre((col - 1) * 0.5f, (1 - row) * 0.5f + kSheetLip * 0.5f - 0.02f);
            Dome(painter, centre, 0.19f, rows[row], row == 1 && col == 2);
        }
    }
}

// ---- the pop board: a heart with domes -------------------------------------------------------------

// The heart's tip is at the bottom; `scale` of 1 spans y from 0 to about 1.1.
float UnitHeart(Vector2 p) {
    p.x = std::fabs(p.x);
    if (p.y + p.x > 1.0f) return Sdf::Length(p - Vector2(0.25f, 0.75f)) - 0.35355339f;
    const Vector2 a = p - Vector2(0, 1);
    const float m = 0.5f * std::max(p.x + p.y, 0.0f);
    const Vector2 b = p - Vector2(m, m);
    return std::sqrt(std::min(Vector2::Dot(a, a), Vector2::Dot(b, b))) * (p.x - p.y > 0 ? 1.0f : -1.0f);
}

constexpr float kHeartScale = 1.5f;
constexpr float kHeartLip = 0.07f;

float Heart(Vector2 p) {
    return Sdf::Round(UnitHeart((p - Vector2(0, -0.82f)) / kHeartScale) * kHeartScale, 0.03f);
}

void PaintPopHeart(SdfPainter& painter) {
    LippedBody(painter, Heart, kHeartLip, Color(1.0f, 0.62f, 0.74f), Color(0.96f, 0.38f, 0.58f));
    const std::array<Color, 6> rows = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    const float radius = 0.125f;
    const float step = 0.3f;
    for (int row = 0; row < 6; ++row) {
        const float y = 0.44f - row * step * 0.88f + kHeartLip;
        // Rows alternate between an even and an odd count, each centred, as on a heart board.
        const float shift = (row % 2) ? step * 0.5f : 0.0f;
        for (int k = -3; k <= 3; ++k) {
            const Vector2 centre(k * step + shift, y);
            if (k * step + shift > 1.0f || Heart(centre - Vector2(0, kHeartLip)) > -(radius + 0.015f))
                continue;
            Dome(painter, centre, radius, rows[row], row == 1 && k == 1);
        }
    }
}

// ---- fluid paint: a drop with a swirl of two colours ----------------------------------------------

// A round-bottomed drop whose point is at the top.
float Drop(Vector2 p) {
    p = p - Vector2(0, -0.22f);
    p.x = std::fabs(p.x);
    const float r1 = 0.62f, r2 = 0.05f, h = 1.04f;
    const float b = (r1 - r2) / h;
    const float a = std::sqrt(1.0f - b * b);
    const float k = Vector2::Dot(p, Vector2(-b, a));
    if (k < 0.0f) return Sdf::Length(p) - r1;
    if (k > a * h) return Sdf::Length(p - Vector2(0, h)) - r2;
    return Vector2::Dot(p, Vector2(a, b)) - r1;
}

void PaintPaintDrop(SdfPainter& painter) {
    const Color magenta(0.98f, 0.28f, 0.68f);
    const Color cyan(0.18f, 0.78f, 1.0f);
    const Vector2 eye(0.02f, -0.18f);
    painter.FillShaded(Drop, [=](Vector2 p) {
        // Two arms winding into the middle; their soft border is where the paints mix.
        const Vector2 q = p - eye;
        const float r = Sdf::Length(q);
        const float arms = std::sin(2.0f * std::atan2(q.y, q.x) + 9.0f * r);
        Color c = Mix(magenta, cyan, Smooth(-0.35f, 0.35f, arms));
        c = Mix(c, Color(1.0f, 0.96f, 1.0f), 0.55f * Smooth(0.16f, 0.0f, r));
        const float rim = Smooth(-0.22f, 0.0f, Drop(p));
        const float light = std::clamp(0.35f - 0.6f * Sdf::Length(p - Vector2(-0.25f, 0.1f)), 0.0f, 0.3f);
        return Deeper(Lighter(c, light), rim * 0.35f);
    });
    // The glossy streak down the drop's upper left, and a dot beside it.
    painter.Fill(
        [](Vector2 p) { return Sdf::Arc(Sdf::Rotate(p - Vector2(0.02f, -0.22f), 52), 26, 0.45f, 0.055f); },
        WithAlpha(kGloss, 0.8f));
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - Vector2(-0.15f, 0.4f), 0.05f); },
                 WithAlpha(kGloss, 0.8f));
}

// ---- squishies: a round cat face ---------------------------------------------------------------------

float Ears(Vector2 p) {
    const Vector2 m(std::fabs(p.x), p.y);
    return Sdf::Round(Sdf::Triangle(m, {0.26f, 0.42f}, {0.78f, 0.2f}, {0.7f, 0.8f}), 0.07f);
}

float CatHead(Vector2 p) {
    return SmoothUnion(Sdf::Ellipse(p - Vector2(0, -0.14f), {0.84f, 0.66f}), Ears(p), 0.12f);
}

void PaintCatFace(SdfPainter& painter) {
    const Color fur(1.0f, 0.93f, 0.80f);
    const Color ink(0.24f, 0.15f, 0.18f);
    const Color blush(1.0f, 0.55f, 0.62f);
    painter.FillShaded(CatHead, [=](Vector2 p) {
        const float light = std::clamp(0.5f - 0.45f * Sdf::Length(p - Vector2(-0.3f, 0.2f)), 0.0f, 0.4f);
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
            return Sdf::Arc(Vector2(m.x - 0.09f, -(m.y + 0.33f)), 70, 0.09f, 0.024f);
        },
        ink);
}

// ---- the stress ball: a ball in a net with beads bulging through -----------------------------------

constexpr float kBallRadius = 0.82f;
// The net's tilt on the ball, so its lattice does not sit square to the viewer.
constexpr float kNetPitch = 0.0f;
constexpr float kNetYaw = 0.3f;
// Net cells per radian of the ball's surface.
constexpr float kNetCells = 1.25f;

struct Point3 {
    float x, y, z;
};

// From the viewer's frame into the net's, and back.
Point3 IntoNet(Point3 v) {
    const float cp = std::cos(kNetPitch), sp = std::sin(kNetPitch);
    const Point3 a{v.x, v.y * cp - v.z * sp, v.y * sp + v.z * cp};
    const float cy = std::cos(kNetYaw), sy = std::sin(kNetYaw);
    return {a.x * cy - a.z * sy, a.y, a.x * sy + a.z * cy};
}

Point3 OutOfNet(Point3 v) {
    const float cy = std::cos(kNetYaw), sy = std::sin(kNetYaw);
    const Point3 a{v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
    const float cp = std::cos(kNetPitch), sp = std::sin(kNetPitch);
    return {a.x, a.y * cp + a.z * sp, -a.y * sp + a.z * cp};
}

float DistanceToWhole(float v) {
    return std::fabs(v - std::round(v));
}

void PaintBeadBall(SdfPainter& painter) {
    const Color skin(1.0f, 0.52f, 0.70f);
    const Color net(0.42f, 0.16f, 0.40f);
    const Color bead(1.0f, 0.86f, 0.93f);
    const float ppu = painter.PixelsPerUnit();
    auto ball = [](Vector2 p) { return Sdf::Circle(p, kBallRadius); };
    painter.FillShaded(ball, [=](Vector2 p) {
        Color c = BallShade(skin, p, Vector2::zero(), kBallRadius);
        const Vector2 q = p / kBallRadius;
        const float z = std::sqrt(std::max(0.0f, 1.0f - Vector2::Dot(q, q)));
        const Point3 n = IntoNet({q.x, q.y, z});
        const float lon = std::atan2(n.x, n.z), lat = std::asin(std::clamp(n.y, -1.0f, 1.0f));
        // A diamond lattice in the surface's angles; its distance in angle is turned into drawing
        // units by the foreshortening there, so the strands stay about one width all over.
        const float u = (lon + lat) * kNetCells, v = (lon - lat) * kNetCells;
        const float angle = std::min(DistanceToWhole(u), DistanceToWhole(v)) / (kNetCells * 1.4142f);
        const float d = angle * kBallRadius * std::max(std::sqrt(z), 0.2f) - 0.026f;
        const float strand = std::clamp(0.5f - d * ppu, 0.0f, 1.0f) * Smooth(0.02f, 0.25f, z);
        return Mix(c, Deeper(net, 0.25f * (1.0f - z)), strand);
    });
    // A bead in each cell that faces the viewer, drawn back to front.
    struct Bead {
        Vector2 centre;
        float z;
    };
    std::vector<Bead> beads;
    for (int i = -6; i <= 6; ++i) {
        for (int j = -6; j <= 6; ++j) {
            const float lon = (i + j + 1.0f) / (2.0f * kNetCells);
            const float lat = (i - j) / (2.0f * kNetCells);
            if (std::fabs(lat) > kPi * 0.5f || std::fabs(lon) > kPi) continue;
            const Point3 n{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
            const Point3 v = OutOfNet(n);
            if (v.z < 0.3f) continue;
            beads.push_back({Vector2(v.x, v.y) * kBallRadius, v.z});
        }
    }
    // Cells crowd where the lattice's poles meet the rim; a bead hidden by a nearer one is left out.
    std::sort(beads.begin(), beads.end(), [](const Bead& a, const Bead& b) { return a.z > b.z; });
    std::vector<Bead> shown;
    for (const Bead& b : beads) {
        const bool crowded = std::any_of(shown.begin(), shown.end(), [&](const Bead& s) {
            return Vector2::Distance(s.centre, b.centre) < 0.24f;
        });
        if (!crowded) shown.push_back(b);
    }
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const Bead& b = *it;
        const float radius = 0.17f * (0.6f + 0.4f * b.z);
        // Foreshortened toward the rim: narrower along the way to the ball's centre.
        const float turn = std::atan2(b.centre.y, b.centre.x) * 180.0f / kPi;
        const Vector2 radii(radius * (0.45f + 0.55f * b.z), radius);
        auto shape = [=](Vector2 p) { return TurnedEllipse(p, b.centre, radii, turn); };
        painter.Shadow(shape, {0.0f, -0.03f}, 0.035f, WithAlpha(kShade, 0.35f));
        painter.FillShaded(shape, [=](Vector2 p) { return BallShade(bead, p, b.centre, radius); });
        Glint(painter, b.centre, radius, 0.9f);
    }
    // A broad soft sheen over the upper left of the whole ball.
    painter.Fill(
        [](Vector2 p) {
            return TurnedEllipse(p, {-0.36f, 0.42f}, {0.26f, 0.13f}, -40);
        },
        Color(1, 1, 1, 0.45f));
}

// ---- slime: a glossy blob with drips ---------------------------------------------------------------

float SlimeBlob(Vector2 p) {
    float d = Sdf::Ellipse(p - Vector2(0, 0.1f), {0.84f, 0.5f});
    d = SmoothUnion(d, Sdf::Circle(p - Vector2(-0.36f, 0.36f), 0.32f), 0.2f);
    d = SmoothUnion(d, Sdf::Circle(p - Vector2(0.14f, 0.46f), 0.3f), 0.2f);
    d = SmoothUnion(d, Sdf::Circle(p - Vector2(0.52f, 0.28f), 0.26f), 0.2f);
    // Three drips of different lengths along the bottom, each ending in a bead.
    struct Drip {
        float x, length, width;
    };
    for (const Drip drip :
         {Drip{-0.46f, 0.56f, 0.075f}, Drip{0.06f, 0.76f, 0.09f}, Drip{0.5f, 0.42f, 0.07f}}) {
        const Vector2 end(drip.x, 0.1f - drip.length);
        d = SmoothUnion(d, Sdf::Segment(p, {drip.x, -0.2f}, end, drip.width), 0.14f);
        d = SmoothUnion(d, Sdf::Circle(p - end - Vector2(0, -0.02f), drip.width * 1.45f), 0.08f);
    }
    return d;
}

void PaintSlimeBlob(SdfPainter& painter) {
    const Color lime(0.62f, 0.94f, 0.30f);
    const Color deep(0.18f, 0.70f, 0.42f);
    painter.FillShaded(SlimeBlob, [=](Vector2 p) {
        const float rim = Smooth(-0.16f, 0.0f, SlimeBlob(p));
        const float light = std::clamp(0.45f - 0.5f * Sdf::Length(p - Vector2(-0.3f, 0.35f)), 0.0f, 0.35f);
        return Deeper(Lighter(Mix(deep, lime, 0.55f + p.y * 0.7f), light), rim * 0.3f);
    });
    // Bubbles caught inside.
    for (const Vector2 c : {Vector2(0.42f, 0.1f), Vector2(0.2f, -0.12f), Vector2(-0.1f, 0.3f)}) {
        const float r = c.y < 0 ? 0.045f : 0.065f;
        painter.Fill([=](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - c, r), 0.014f); },
                     Color(1, 1, 1, 0.6f));
    }
    // The wet gloss: a long streak over the top, a dot, and a glint on the longest drip.
    painter.Fill([](Vector2 p) { return Sdf::Arc(p - Vector2(-0.26f, -0.02f), 36, 0.5f, 0.06f); },
                 WithAlpha(kGloss, 0.8f));
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - Vector2(0.16f, 0.58f), 0.05f); },
                 WithAlpha(kGloss, 0.8f));
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - Vector2(0.02f, -0.62f), 0.035f); },
                 WithAlpha(kGloss, 0.8f));
}

// ---- the dice duel: two dice with pips ----------------------------------------------------------------

struct Die {
    Vector2 centre;
    float turn;
    Color colour;
    int pips;
};

constexpr float kDieHalf = 0.44f;
constexpr float kDieLip = 0.08f;
constexpr std::array<Die, 2> kDice = {Die{{-0.4f, 0.32f}, 14, kBlue, 3}, Die{{0.32f, -0.28f}, -10, kPink, 5}};

float DieShape(const Die& die, Vector2 p) {
    return Sdf::RoundBox(Sdf::Rotate(p - die.centre, die.turn), {kDieHalf, kDieHalf}, 0.13f);
}

float Dice(Vector2 p) {
    return Sdf::Union(DieShape(kDice[0], p), DieShape(kDice[1], p));
}

void PaintDie(SdfPainter& painter, const Die& die) {
    auto shape = [die](Vector2 p) { return DieShape(die, p); };
    painter.Shadow(shape, {0.0f, -0.05f}, 0.06f, WithAlpha(kShade, 0.4f));
    LippedBody(painter, shape, kDieLip, Lighter(die.colour, 0.3f), die.colour);
    // Pips sit on the raised face, in its own turned frame.
    static constexpr std::array<std::array<bool, 9>, 7> layouts = {{
        {},
        {false, false, false, false, true, false, false, false, false},
        {true, false, false, false, false, false, false, false, true},
        {true, false, false, false, true, false, false, false, true},
        {true, false, true, false, false, false, true, false, true},
        {true, false, true, false, true, false, true, false, true},
        {true, false, true, true, false, true, true, false, true},
    }};
    const auto& on = layouts[std::clamp(die.pips, 0, 6)];
    for (int k = 0; k < 9; ++k) {
        if (!on[k]) continue;
        const Vector2 local((k % 3 - 1) * 0.24f, (1 - k / 3) * 0.24f);
        const Vector2 centre = die.centre + Vector2(0, kDieLip) + Sdf::Rotate(local, -die.turn);
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - centre, 0.08f); }, Color(1, 1, 1, 0.97f));
    }
}

void PaintTwoDice(SdfPainter& painter) {
    for (const Die& die : kDice) PaintDie(painter, die);
}

// ---- the fallback: a gold star ---------------------------------------------------------------------

float GoldStar(Vector2 p) {
    return Sdf::Round(Sdf::Star5(p - Vector2(0, -0.06f), 0.86f, 0.5f), 0.1f);
}

void PaintStar(SdfPainter& painter) {
    painter.FillShaded(GoldStar, [](Vector2 p) {
        return Mix(Color(0.98f, 0.56f, 0.12f), Color(1.0f, 0.86f, 0.30f), 0.5f + p.y * 0.5f);
    });
    painter.Fill([](Vector2 p) { return Sdf::Round(Sdf::Star5(p - Vector2(0, -0.02f), 0.52f, 0.5f), 0.07f); },
                 Color(1.0f, 0.93f, 0.6f, 0.55f));
}

}  // namespace

float Silhouette(ToyIcon icon, Vector2 p) {
    switch (icon) {
        case ToyIcon::Star:
            return GoldStar(p);
        case ToyIcon::PopSheet:
            return Sdf::Union(Sheet(p), Sheet(p - Vector2(0, kSheetLip)));
        case ToyIcon::PopHeart:
            return Sdf::Union(Heart(p), Heart(p - Vector2(0, kHeartLip)));
        case ToyIcon::PaintDrop:
            return Drop(p);
        case ToyIcon::CatFace:
            return CatHead(p);
        case ToyIcon::BeadBall:
            // The beads at the rim stand a little proud of the ball.
            return Sdf::Circle(p, kBallRadius + 0.04f);
        case ToyIcon::SlimeBlob:
            return SlimeBlob(p);
        case ToyIcon::TwoDice:
            return Sdf::Union(Dice(p), Dice(p - Vector2(0, kDieLip)));
    }
    return 1.0f;
}

void Paint(ToyIcon icon, SdfPainter& painter) {
    switch (icon) {
        case ToyIcon::Star:
            return PaintStar(painter);
        case ToyIcon::PopSheet:
            return PaintPopSheet(painter);
        case ToyIcon::PopHeart:
            return PaintPopHeart(painter);
        case ToyIcon::PaintDrop:
            return PaintPaintDrop(painter);
        case ToyIcon::CatFace:
            return PaintCatFace(painter);
        case ToyIcon::BeadBall:
            return PaintBeadBall(painter);
        case ToyIcon::SlimeBlob:
            return PaintSlimeBlob(painter);
        case ToyIcon::TwoDice:
            return PaintTwoDice(painter);
    }
}

}  // namespace ToyIconArt
