#include "toys/Game_64/PopShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/math/Mathf.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/PopBubbleMesh.h"

namespace Game_64 {

namespace {

using tb::Color;
using tb::Vector2;
namespace Outline2D = toykit::Outline2D;

constexpr float kPitch = 4.4f;
constexpr float kSpacing = 0.35f;
// Room between a bubble's hole and the plate's edge.
constexpr float kEdge = 0.8f;

constexpr std::array<Color, 7> kRainbow = {{
    {1.00f, 0.36f, 0.42f},
    {1.00f, 0.58f, 0.26f},
    {1.00f, 0.84f, 0.30f},
    {0.42f, 0.84f, 0.46f},
    {0.30f, 0.78f, 0.86f},
    {0.38f, 0.58f, 1.00f},
    {0.68f, 0.46f, 0.96f},
}};

float Clearance() {
    return toykit::PopBubbleShape{}.HoleRadius() + kEdge;
}

// Bubbles on a hexagonal grid symmetric about x = 0, wherever they fit; of a few vertical phases
// the fullest wins. Rows are coloured top to bottom through the rainbow.
void HexFill(PopShape& shape, const std::function<bool(Vector2)>& allowed = {}) {
    const float rowStep = kPitch * 0.8660254f;
    const float clearance = Clearance();
    float top = -1e9f, bottom = 1e9f, right = 0.0f;
    for (const Vector2& p : shape.outline) {
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
        right = std::max(right, std::fabs(p.x));
    }
    std::vector<Vector2> best;
    std::vector<int> bestRows;
    for (int phase = 0; phase < 8; ++phase) {
        std::vector<Vector2> centres;
        std::vector<int> rows;
        const float start = top - clearance - rowStep * static_cast<float>(phase) / 8.0f;
        for (int row = 0; start - rowStep * static_cast<float>(row) > bottom; ++row) {
            const float y = start - rowStep * static_cast<float>(row);
            const float shift = row % 2 == 0 ? 0.0f : 0.5f * kPitch;
            for (int i = -12; i <= 12; ++i) {
                const Vector2 c(static_cast<float>(i) * kPitch + shift, y);
                if (std::fabs(c.x) > right - clearance) continue;
                if ((!allowed || allowed(c)) && Outline2D::SignedDistance(shape.outline, c) <= -clearance) {
                    centres.push_back(c);
                    rows.push_back(row);
                }
            }
        }
        if (centres.size() > best.size()) {
            best = std::move(centres);
            bestRows = std::move(rows);
        }
    }
    // Only rows that hold bubbles take a colour, so the rainbow starts at the top bubble.
    std::vector<int> used = bestRows;
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    shape.bubbles = best;
    for (size_t i = 0; i < best.size(); ++i) {
        const auto rank = std::lower_bound(used.begin(), used.end(), bestRows[i]) - used.begin();
        shape.colors.push_back(kRainbow[static_cast<size_t>(rank) % kRainbow.size()]);
        shape.rings.push_back(static_cast<int>(std::lround(best[i].Magnitude() / kPitch)));
    }
}

PopShape Heart() {
    PopShape s;
    s.name = "Heart";
    s.plate = Color(1.00f, 0.82f, 0.88f);
    auto curve = [](float t) {
        const float a = 2.0f * tb::Mathf::PI * t;
        const float x = 16.0f * std::pow(std::sin(a), 3.0f);
        const float y =
            13.0f * std::cos(a) - 5.0f * std::cos(2 * a) - 2.0f * std::cos(3 * a) - std::cos(4 * a);
        return Vector2(x, y + 2.0f) * 1.12f;
    };
    // The curve's tip and notch are sharp; a silicone heart is rounded there.
    s.outline = Outline2D::Resample(Outline2D::Smooth(Outline2D::Parametric(curve, 0.1f), 60), kSpacing);
    HexFill(s);
    return s;
}

PopShape Star() {
    PopShape s;
    s.name = "Star";
    s.plate = Color(1.00f, 0.92f, 0.70f);
    s.outline = Outline2D::Polar(
        [](float a) {
            // Five round-tipped arms, one pointing up.
            const float arm = 0.5f + 0.5f * std::cos(5.0f * (a - 0.5f * tb::Mathf::PI));
            return 10.5f + 6.5f * std::pow(arm, 1.6f);
        },
        kSpacing);
    HexFill(s);
    return s;
}

PopShape Circle() {
    PopShape s;
    s.name = "Circle";
    s.plate = Color(0.76f, 0.93f, 0.88f);
    constexpr int kRings = 3;
    const float radius = static_cast<float>(kRings) * kPitch + Clearance() + 0.3f;
    s.outline = Outline2D::Polar([radius](float) { return radius; }, kSpacing);
    // Concentric rings, each its own colour, the way round pop-its are made.
    for (int ring = 0; ring <= kRings; ++ring) {
        const int count = ring == 0 ? 1 : 6 * ring;
        for (int k = 0; k < count; ++k) {
            const float a = 0.5f * tb::Mathf::PI +
                            2.0f * tb::Mathf::PI * static_cast<float>(k) / static_cast<float>(count);
            s.bubbles.push_back(Vector2(std::cos(a), std::sin(a)) * (static_cast<float>(ring) * kPitch));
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
    // A round head over four legs side by side, walked counter-clockwise: over the head from its
    // right side to its left, then down and up each leg in turn.
    constexpr float kHeadY = 3.0f, kHead = 13.0f;
    constexpr float kLegStep = 6.2f, kLegHalf = 2.6f, kNotch = 0.5f;
    constexpr std::array<float, 4> kTips = {-14.5f, -16.5f, -16.5f, -14.5f};
    const float outer = 1.5f * kLegStep + kLegHalf;
    const float joinY = kHeadY - std::sqrt(kHead * kHead - outer * outer);
    const float gapY = joinY - 4.0f;
    std::vector<Vector2> path;
    auto arc = [&path](Vector2 centre, float radius, float from, float to) {
        constexpr int kSteps = 48;
        for (int i = 0; i <= kSteps; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / kSteps;
            path.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
        }
    };
    const float side = std::atan2(joinY - kHeadY, outer);
    arc({0.0f, kHeadY}, kHead, side, tb::Mathf::PI - side);
    for (int leg = 0; leg < 4; ++leg) {
        const float x = (static_cast<float>(leg) - 1.5f) * kLegStep;
        const float tip = kTips[static_cast<size_t>(leg)] + kLegHalf;
        path.emplace_back(x - kLegHalf, leg == 0 ? joinY : gapY);
        // Round tip, left side down to right side.
        arc({x, tip}, kLegHalf, tb::Mathf::PI, 2.0f * tb::Mathf::PI);
        path.emplace_back(x + kLegHalf, leg == 3 ? joinY : gapY);
        if (leg < 3) arc({x + 0.5f * kLegStep, gapY}, kNotch, tb::Mathf::PI, 0.0f);
    }
    s.outline = Outline2D::Resample(Outline2D::Smooth(Outline2D::Resample(path, 0.1f), 40), kSpacing);
    // Two bubbles down each leg, the head filled above the highest of them.
    std::vector<Vector2> legs;
    std::vector<Color> legColors;
    float headFloor = -1e9f;
    for (int leg = 0; leg < 4; ++leg) {
        const float x = (static_cast<float>(leg) - 1.5f) * kLegStep;
        const float low = kTips[static_cast<size_t>(leg)] + Clearance() - kEdge + 0.9f;
        for (const float y : {low, low + kPitch}) {
            legs.emplace_back(x, y);
            legColors.push_back(kRainbow[static_cast<size_t>(3 + leg) % kRainbow.size()]);
        }
        headFloor = std::max(headFloor, low + kPitch + 0.9f * kPitch);
    }
    HexFill(s, [headFloor](Vector2 c) { return c.y >= headFloor; });
    for (size_t i = 0; i < legs.size(); ++i) {
        s.bubbles.push_back(legs[i]);
        s.colors.push_back(legColors[i]);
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
