/*
 * Draws the UI's icons, mood faces and gold star as distance functions and rasterises them into
 * square bitmaps. Small shape functions are combined with Union, Subtract and Round, and Distance
 * picks the combination for an icon. The paint functions hand shapes to an SdfPainter from back to
 * front, shadow first, because a later layer covers an earlier one, and then call Finish for the
 * bitmap. The painter may run rows in parallel, so shapes and shaders must stay pure functions of
 * the point.
 */
#include "platform/ui/sprites/IconShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace tb::IconShapes {

namespace {

using namespace Sdf;

// The icons share one stroke width and corner rounding, which is what makes them read as a set.
constexpr float Stroke = 0.12f;

// The flared cone is a four-sided shape cut into two triangles along a shared diagonal. On that
// diagonal the union's distance is 0, which would paint as a half-covered seam; Round takes off
// 0.04, so the seam lies inside the shape.
float SpeakerBody(Vector2 p) {
    const float box = RoundBox(p - Vector2(-0.58f, 0), {0.16f, 0.22f}, 0.05f);
    const float cone = Union(Triangle(p, {-0.5f, 0.2f}, {-0.08f, 0.62f}, {-0.08f, -0.62f}),
                             Triangle(p, {-0.5f, 0.2f}, {-0.08f, -0.62f}, {-0.5f, -0.2f}));
    return Round(Union(box, cone), 0.04f);
}

float Waves(Vector2 p) {
    const Vector2 q(p.y, p.x + 0.08f);
    return Union(Arc(q, 48, 0.34f, Stroke * 0.55f), Arc(q, 48, 0.62f, Stroke * 0.55f));
}

float Phone(Vector2 p) {
    return Annular(RoundBox(p, {0.28f, 0.55f}, 0.12f), 0.065f);
}

// Taking |x| draws the bars on both sides at once. The inner bar starts at 0.52 - 0.06 = 0.46,
// clear of the phone's outer edge at 0.28 + 0.065 = 0.345.
float Buzz(Vector2 p) {
    const Vector2 a(std::fabs(p.x), p.y);
    return Union(Segment(a, {0.52f, 0.28f}, {0.52f, -0.28f}, 0.06f),
                 Segment(a, {0.75f, 0.16f}, {0.75f, -0.16f}, 0.06f));
}

// The "off" form of a picture: one bold diagonal stroke across it, with a clear gap either side
// so that the stroke reads apart from the shape even at button size.
float Slashed(float shape, Vector2 p) {
    const float slash = Segment(p, {-0.72f, 0.72f}, {0.72f, -0.72f}, Stroke * 0.8f);
    // The gap is cut before the stroke is added, or it would erase the stroke. Half widths of
    // 0.204 and 0.096 leave 0.108 clear on either side.
    const float gap = Segment(p, {-0.72f, 0.72f}, {0.72f, -0.72f}, Stroke * 1.7f);
    return Union(Subtract(shape, gap), slash);
}

float ArrowRight(Vector2 p) {
    const float shaft = Segment(p, {-0.62f, 0}, {0.2f, 0}, Stroke);
    const float head = Round(Triangle(p, {0.02f, 0.46f}, {0.02f, -0.46f}, {0.62f, 0}), 0.06f);
    return Union(shaft, head);
}

float GearShape(Vector2 p) {
    float d = Circle(p, 0.56f);
    // One tooth is tested at eight turns, 45° apart. It spans 0.42 to 0.82 from the centre, so it
    // overlaps the 0.56 disc without reaching the 0.22 hole.
    for (int k = 0; k < 8; ++k)
        d = Union(d, RoundBox(Rotate(p, k * 45.0f) - Vector2(0, 0.62f), {0.13f, 0.2f}, 0.05f));
    return Subtract(d, Circle(p, 0.22f));
}

float Retry(Vector2 p) {
    // A 280° arc whose gap faces the upper right, with an arrow head at its leading end.
    const float ring = Arc(Rotate(p, 150), 140, 0.55f, Stroke * 0.9f);
    // The arc's middle, at 90° on +Y, is turned by 150° to 240°; 140° further on it ends at 380°,
    // which is 20°. Change the three angles together, or the head leaves the ring.
    const float a = 20.0f * 0.01745329252f;
    const Vector2 end(0.55f * std::cos(a), 0.55f * std::sin(a));
    const Vector2 tangent(-std::sin(a), std::cos(a));
    const Vector2 normal(std::cos(a), std::sin(a));
    const Vector2 base = end - tangent * 0.06f;
    const float head =
        Round(Triangle(p, base + normal * 0.28f, base - normal * 0.28f, end + tangent * 0.34f), 0.04f);
    return Union(ring, head);
}

float LockShape(Vector2 p) {
    const float body = RoundBox(p - Vector2(0, -0.3f), {0.58f, 0.44f}, 0.14f);
    // The legs run down to y = -0.05, past the body's top at -0.3 + 0.44 = 0.14, so shackle and
    // body join.
    const float shackle = Union(Arc(p - Vector2(0, 0.2f), 90, 0.34f, 0.1f),
                                Union(Segment(p, {-0.34f, 0.2f}, {-0.34f, -0.05f}, 0.1f),
                                      Segment(p, {0.34f, 0.2f}, {0.34f, -0.05f}, 0.1f)));
    const float keyhole =
        Union(Circle(p - Vector2(0, -0.22f), 0.11f), Segment(p, {0, -0.22f}, {0, -0.46f}, 0.05f));
    return Subtract(Union(body, shackle), keyhole);
}

float HomeShape(Vector2 p) {
    const float roof = Round(Triangle(p, {-0.72f, 0.08f}, {0.72f, 0.08f}, {0, 0.74f}), 0.08f);
    const float body = RoundBox(p - Vector2(0, -0.34f), {0.5f, 0.44f}, 0.08f);
    // The door reaches down to -0.86, below the body's edge at -0.78, so the cut is open at the
    // bottom and its lower rounded corners don't show.
    const float door = RoundBox(p - Vector2(0, -0.56f), {0.14f, 0.3f}, 0.06f);
    return Subtract(Union(roof, body), door);
}

}  // namespace

float Distance(Icon icon, Vector2 p) {
    switch (icon) {
        case Icon::Circle:
            return Circle(p, 0.8f);
        case Icon::Ring:
            return Annular(Circle(p, 0.68f), Stroke);
        case Icon::Star:
            // A star's tip reaches its full radius up but its feet only about 0.81 of it down, so
            // it is lowered a little to look centred.
            return Round(Star5(p - Vector2(0, -0.04f), 0.76f, 0.46f), 0.07f);
        case Icon::Lock:
            return LockShape(p);
        case Icon::SpeakerOn:
            return Union(SpeakerBody(p), Waves(p));
        case Icon::SpeakerOff:
            return Slashed(Union(SpeakerBody(p), Waves(p)), p);
        case Icon::VibrationOn:
            return Union(Phone(p), Buzz(p));
        case Icon::VibrationOff:
            return Slashed(Union(Phone(p), Buzz(p)), p);
        case Icon::Gear:
            return GearShape(p);
        case Icon::Home:
            return HomeShape(p);
        case Icon::Play:
            return Round(Triangle(p, {-0.36f, 0.52f}, {-0.36f, -0.52f}, {0.56f, 0}), 0.12f);
        case Icon::Retry:
            return Retry(p);
        case Icon::ArrowRight:
            return ArrowRight(p);
        case Icon::ArrowLeft:
            return ArrowRight(Rotate(p, 180));
        case Icon::ArrowUp:
            // Rotate turns the point clockwise, so the shape appears turned counter-clockwise: (0,
            // 1) becomes (1, 0), the side the right arrow points to.
            return ArrowRight(Rotate(p, 90));
        case Icon::ArrowDown:
            return ArrowRight(Rotate(p, -90));
        case Icon::Check:
            return Union(Segment(p, {-0.55f, 0.02f}, {-0.16f, -0.38f}, Stroke),
                         Segment(p, {-0.16f, -0.38f}, {0.58f, 0.44f}, Stroke));
        case Icon::Close:
            return Union(Segment(p, {-0.48f, 0.48f}, {0.48f, -0.48f}, Stroke),
                         Segment(p, {-0.48f, -0.48f}, {0.48f, 0.48f}, Stroke));
        case Icon::Pause:
            return Union(RoundBox(p - Vector2(-0.26f, 0), {0.14f, 0.56f}, 0.1f),
                         RoundBox(p - Vector2(0.26f, 0), {0.14f, 0.56f}, 0.1f));
    }
    // Reached for a value outside the enum; a distance this far outside paints nothing.
    return 1.0f;
}

std::shared_ptr<Bitmap> PaintIcon(Icon icon, int pixels) {
    SdfPainter painter(pixels, pixels, 1.0f);
    // Scaling the point by 1.1 shrinks the icon to leave room for the shadow: the 0.8 circle is
    // drawn with radius 0.727. Dividing by 1.1 returns the distance to the painter's units, which
    // keeps edges one pixel soft.
    auto shape = [icon](Vector2 p) { return Distance(icon, p * 1.1f) / 1.1f; };
    painter.Shadow(shape, {0, -0.05f}, 0.07f, Color(0, 0, 0, 0.28f));
    // A faint top-to-bottom shade keeps white icons from looking flat once tinted.
    painter.FillShaded(shape, [](Vector2 p) {
        const float k = 0.93f + 0.07f * std::clamp(p.y * 0.5f + 0.5f, 0.0f, 1.0f);
        return Color(k, k, k, 1);
    });
    return painter.Finish(std::string(Sprites::IconName(icon)));
}

namespace {

struct Mood {
    Color skin;
    float mouthBend;  // -1 deep frown .. 1 broad smile
};

// Indexed by Face, so the order must follow that enum.
constexpr Mood Moods[6] = {
    {{0.95f, 0.42f, 0.40f}, -1.0f}, {{0.98f, 0.60f, 0.36f}, -0.55f}, {{0.99f, 0.76f, 0.34f}, -0.15f},
    {{0.99f, 0.87f, 0.40f}, 0.0f},  {{0.66f, 0.86f, 0.44f}, 0.6f},   {{0.40f, 0.82f, 0.66f}, 1.0f},
};

}  // namespace

// Eyes, brows and cheeks are described for the right half and mirrored through |x|.
std::shared_ptr<Bitmap> PaintFace(Face face, int pixels) {
    const int index = std::clamp(static_cast<int>(face), 0, 5);
    const Mood mood = Moods[index];
    const Color ink(0.27f, 0.17f, 0.15f);
    SdfPainter painter(pixels, pixels, 1.0f);
    auto head = [](Vector2 p) { return Circle(p, 0.84f); };
    painter.Shadow(head, {0, -0.05f}, 0.07f, Color(0, 0, 0, 0.3f));
    // Lit from the upper left: lighter there, a touch deeper at the chin.
    painter.FillShaded(head, [mood](Vector2 p) {
        // The highlight holds its 0.45 maximum within about 0.22 units of its centre and fades out
        // at about 1.22. The shade starts below y = -0.3 and reaches 0.135 at the chin, y = -0.84.
        const float light = std::clamp(0.55f - 0.45f * Length(p - Vector2(-0.3f, 0.35f)), 0.0f, 0.45f);
        const float shade = std::clamp((-p.y - 0.3f) * 0.25f, 0.0f, 0.15f);
        Color c = Color::Lerp(mood.skin, Color::white(), light);
        return Color(c.r * (1 - shade), c.g * (1 - shade), c.b * (1 - shade), 1);
    });
    // Cheeks for the happier moods.
    if (index >= 4) {
        painter.Fill(
            [](Vector2 p) {
                return Ellipse(Vector2(std::fabs(p.x), p.y) - Vector2(0.5f, -0.2f), {0.14f, 0.09f});
            },
            Color(1.0f, 0.55f, 0.55f, 0.45f));
    }
    // Eyes: open ovals, or closed happy arcs for the calmest face.
    if (face == Face::Relaxed) {
        painter.Fill(
            [](Vector2 p) {
                return Arc(Vector2(std::fabs(p.x), p.y) - Vector2(0.3f, 0.05f), 62, 0.14f, 0.05f);
            },
            ink);
    } else {
        painter.Fill(
            [](Vector2 p) {
                return Ellipse(Vector2(std::fabs(p.x), p.y) - Vector2(0.3f, 0.12f), {0.085f, 0.125f});
            },
            ink);
        // A glint in each eye.
        painter.Fill(
            [](Vector2 p) {
                return Circle(Vector2(std::fabs(p.x + 0.0f), p.y) - Vector2(0.27f, 0.17f), 0.03f);
            },
            Color(1, 1, 1, 0.9f));
    }
    // Brows say angry (slanting in) or upset (slanting out).
    if (face == Face::Angry) {
        painter.Fill(
            [](Vector2 p) {
                // The inner end, at x = 0.15, is the lower one here; for the upset face it is the
                // higher one.
                return Segment(Vector2(std::fabs(p.x), p.y), {0.48f, 0.42f}, {0.15f, 0.3f}, 0.05f);
            },
            ink);
    } else if (face == Face::Upset) {
        painter.Fill(
            [](Vector2 p) {
                return Segment(Vector2(std::fabs(p.x), p.y), {0.46f, 0.32f}, {0.18f, 0.4f}, 0.045f);
            },
            ink);
    }
    // The mouth: an arc bent up into a smile or down into a frown, or a flat line.
    const float bend = mood.mouthBend;
    if (std::fabs(bend) < 0.05f) {
        painter.Fill([](Vector2 p) { return Segment(p, {-0.22f, -0.34f}, {0.22f, -0.34f}, 0.05f); }, ink);
    } else if (face == Face::Uneasy) {
        // Tested before the arcs, so this face gets a slightly tilted line and its bend of -0.15
        // shapes nothing.
        painter.Fill([](Vector2 p) { return Segment(p, {-0.24f, -0.37f}, {0.24f, -0.3f}, 0.05f); }, ink);
    } else {
        // A stronger bend gives a wider, tighter arc: 58° either side at radius 0.30 for a bend of
        // 1, 46° at 0.332 for 0.6.
        const float aperture = 28.0f + 30.0f * std::fabs(bend);
        const float radius = 0.38f - 0.08f * std::fabs(bend);
        if (bend > 0) {
            // Negating y turns the arc to open downwards. The centre moves with the radius, so a
            // smile's lowest point stays at y = -0.36.
            const float cy = -0.36f + radius;
            painter.Fill([=](Vector2 p) { return Arc(Vector2(p.x, -(p.y - cy)), aperture, radius, 0.055f); },
                         ink);
        } else {
            const float cy = -0.44f - radius * 0.9f;
            painter.Fill([=](Vector2 p) { return Arc(Vector2(p.x, p.y - cy), aperture, radius, 0.055f); },
                         ink);
        }
    }
    // Transparent pixels take the skin colour, so filtering at the rim blends towards it and not
    // towards white.
    return painter.Finish("face", mood.skin);
}

std::shared_ptr<Bitmap> PaintGoldStar(int pixels) {
    SdfPainter painter(pixels, pixels, 1.0f);
    auto star = [](Vector2 p) { return Round(Star5(p - Vector2(0, -0.05f), 0.78f, 0.48f), 0.08f); };
    painter.Shadow(star, {0, -0.05f}, 0.07f, Color(0, 0, 0, 0.3f));
    painter.FillShaded(star, [](Vector2 p) {
        // Runs from deep orange at y = -1 to yellow at y = 1.
        const float t = std::clamp(p.y * 0.5f + 0.5f, 0.0f, 1.0f);
        return Color::Lerp(Color(0.98f, 0.58f, 0.12f), Color(1.0f, 0.86f, 0.32f), t);
    });
    // An inner, lighter star reads as a bevel.
    painter.Fill([](Vector2 p) { return Round(Star5(p - Vector2(0, 0.0f), 0.5f, 0.48f), 0.06f); },
                 Color(1.0f, 0.93f, 0.6f, 0.55f));
    return painter.Finish("gold star", Color(1.0f, 0.8f, 0.25f));
}

}  // namespace tb::IconShapes
