/*
 * Builds the four pop-it layouts as plain data. Each builder fills three parallel lists, so index
 * i means the same bubble in bubbles, colors and rings, and a bubble added to one list must be
 * added to all three. Heart, star and the octopus's head pack bubbles into an outline, while the
 * circle lays out its own rings. PopShapes() runs the builders on its first call and returns the
 * same vector from then on.
 */
#include "toys/Game_64/PopShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/math/Mathf.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/PopOutlines.h"

namespace Game_64 {

namespace {

using tb::Color;
using tb::Vector2;
namespace Outline2D = toykit::Outline2D;

using toykit::PopOutlines::kPitch;

constexpr std::array<Color, 7> kRainbow = {{
    {1.00f, 0.36f, 0.42f},
    {1.00f, 0.58f, 0.26f},
    {1.00f, 0.84f, 0.30f},
    {0.42f, 0.84f, 0.46f},
    {0.30f, 0.78f, 0.86f},
    {0.38f, 0.58f, 1.00f},
    {0.68f, 0.46f, 0.96f},
}};

// The hexagonal fill, its rows coloured top to bottom through the rainbow.
void HexFill(PopShape& shape, const std::function<bool(Vector2)>& allowed = {}) {
    const toykit::PopOutlines::HexFillResult fill = toykit::PopOutlines::HexFill(shape.outline, allowed);
    shape.bubbles = fill.centres;
    for (size_t i = 0; i < fill.centres.size(); ++i) {
        // The modulo starts the rainbow again when there are more than seven rows: row 7 takes
        // colour 0.
        shape.colors.push_back(kRainbow[static_cast<size_t>(fill.rows[i]) % kRainbow.size()]);
        // The rank is the distance from the origin in whole pitches, rounded: 2.4 pitches gives 2,
        // 2.6 gives 3.
        shape.rings.push_back(static_cast<int>(std::lround(fill.centres[i].Magnitude() / kPitch)));
    }
}

PopShape Heart() {
    PopShape s;
    s.name = "Heart";
    s.plate = Color(1.00f, 0.82f, 0.88f);
    s.outline = toykit::PopOutlines::Heart();
    HexFill(s);
    return s;
}

PopShape Star() {
    PopShape s;
    s.name = "Star";
    s.plate = Color(1.00f, 0.92f, 0.70f);
    s.outline = toykit::PopOutlines::Star();
    HexFill(s);
    return s;
}

PopShape Circle() {
    PopShape s;
    s.name = "Circle";
    s.plate = Color(0.76f, 0.93f, 0.88f);
    constexpr int kRings = 3;
    // The outermost centres lie 3 * kPitch out, so the plate reaches Clearance() + 0.3 beyond
    // them.
    const float radius = static_cast<float>(kRings) * kPitch + toykit::PopOutlines::Clearance() + 0.3f;
    s.outline = Outline2D::Polar([radius](float) { return radius; }, toykit::PopOutlines::kSpacing);
    // Concentric rings, each its own colour, the way round pop-its are made.
    for (int ring = 0; ring <= kRings; ++ring) {
        // Six more bubbles per ring keep neighbours about one pitch apart: 1, 6, 12 and 18, or 37
        // in all. The centre counts as one, which also keeps the division below from being by
        // zero.
        const int count = ring == 0 ? 1 : 6 * ring;
        for (int k = 0; k < count; ++k) {
            const float a = 0.5f * tb::Mathf::PI +
                            2.0f * tb::Mathf::PI * static_cast<float>(k) / static_cast<float>(count);
            s.bubbles.push_back(Vector2(std::cos(a), std::sin(a)) * (static_cast<float>(ring) * kPitch));
            // Steps of two spread the four rings over the rainbow: colours 0, 2, 4 and 6.
            s.colors.push_back(kRainbow[static_cast<size_t>(ring * 2) % kRainbow.size()]);
            s.rings.push_back(ring);
        }
    }
    return s;
}

PopShape Octopus() {
    PopShape s;
    s.name = "Octopus";
    s.plate = Color(0.86f, 0.80f, 1.00f);
    const toykit::PopOutlines::Octopus octopus = toykit::PopOutlines::OctopusShape();
    s.outline = octopus.outline;
    const float headFloor = octopus.headFloor;
    // The fill stops at the head's floor because the legs bring their own centres, added below.
    HexFill(s, [headFloor](Vector2 c) { return c.y >= headFloor; });
    for (size_t i = 0; i < octopus.legs.size(); ++i) {
        s.bubbles.push_back(octopus.legs[i]);
        // Legs are coloured in pairs by index: 0 and 1 take colour 3, 2 and 3 take colour 4.
        s.colors.push_back(kRainbow[(3 + i / 2) % kRainbow.size()]);
        s.rings.push_back(4);
    }
    return s;
}

}  // namespace

const std::vector<PopShape>& PopShapes() {
    // Plain numbers that never change: worked out once, on the first load of the board.
    static const std::vector<PopShape> shapes = {Heart(), Star(), Circle(), Octopus()};
    return shapes;
}

}  // namespace Game_64
