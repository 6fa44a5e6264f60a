/*
 * Computes pop-it silhouettes and the bubble centres that fit in them. The shapes are drawn from
 * formulas or arcs and end as loops with points kSpacing apart; HexFill then tests grid points
 * against such a loop by signed distance. Bubble measures come from a default PopBubbleShape, so
 * changing its radius or lip moves the bubbles too. Nothing is kept between calls.
 */
#include "toys/kit/mesh/PopOutlines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Mathf.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/PopBubbleMesh.h"

namespace toykit::PopOutlines {

using tb::Vector2;

// With the default bubble this is 1.6 + 0.12 + 0.8 = 2.52.
float Clearance() {
    return PopBubbleShape{}.HoleRadius() + kEdge;
}

HexFillResult HexFill(const std::vector<Vector2>& outline, const std::function<bool(Vector2)>& allowed) {
    // The factor is half the square root of 3: with odd rows shifted by half a pitch, diagonal
    // neighbours are also kPitch apart.
    const float rowStep = kPitch * 0.8660254f;
    const float clearance = Clearance();
    float top = -1e9f, bottom = 1e9f, right = 0.0f;
    for (const Vector2& p : outline) {
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
        // Uses the absolute x because the grid is centred on x = 0; it gives a cheap rejection
        // before the distance test.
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
            // Columns reach at least 50.6 units to either side; a wider outline would stay empty
            // beyond them.
            for (int i = -12; i <= 12; ++i) {
                const Vector2 c(static_cast<float>(i) * kPitch + shift, y);
                if (std::fabs(c.x) > right - clearance) continue;
                if ((!allowed || allowed(c)) && Outline2D::SignedDistance(outline, c) <= -clearance) {
                    centres.push_back(c);
                    rows.push_back(row);
                }
            }
        }
        // The strict comparison keeps the earliest phase on a tie. If nothing fits in any phase,
        // the result is empty.
        if (centres.size() > best.size()) {
            best = std::move(centres);
            bestRows = std::move(rows);
        }
    }
    // Rows are ranked among those that hold bubbles, so the first row is the top bubble's.
    std::vector<int> used = bestRows;
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    HexFillResult out;
    out.centres = best;
    for (const int row : bestRows) {
        // Grid rows 2, 2, 5 become 0, 0, 1.
        out.rows.push_back(static_cast<int>(std::lower_bound(used.begin(), used.end(), row) - used.begin()));
    }
    return out;
}

// The curve is sampled finely before smoothing because the reach of the rounding grows with point
// spacing: 60 passes at 0.1 reach about 0.8 units, but at kSpacing they would reach about 2.7.
std::vector<Vector2> Heart() {
    auto curve = [](float t) {
        const float a = 2.0f * tb::Mathf::PI * t;
        const float x = 16.0f * std::pow(std::sin(a), 3.0f);
        const float y =
            13.0f * std::cos(a) - 5.0f * std::cos(2 * a) - 2.0f * std::cos(3 * a) - std::cos(4 * a);
        return Vector2(x, y + 2.0f) * 1.12f;
    };
    // The curve's tip and notch are sharp; a silicone heart is rounded there.
    return Outline2D::Resample(Outline2D::Smooth(Outline2D::Parametric(curve, 0.1f), 60), kSpacing);
}

std::vector<Vector2> Star() {
    return Outline2D::Polar(
        [](float a) {
            // Runs from 0 in the notches to 1 at the tips, peaking at 90 degrees and every 72
            // degrees from there.
            const float arm = 0.5f + 0.5f * std::cos(5.0f * (a - 0.5f * tb::Mathf::PI));
            return 10.5f + 6.5f * std::pow(arm, 1.6f);
        },
        kSpacing);
}

Octopus OctopusShape() {
    // Walked counter-clockwise: over the head from its right side to its left, then down and up
    // each leg in turn.
    constexpr float kHeadY = 3.0f, kHead = 13.0f;
    constexpr float kLegStep = 6.2f, kLegHalf = 2.6f, kNotch = 0.5f;
    constexpr std::array<float, 4> kTips = {-14.5f, -16.5f, -16.5f, -14.5f};
    // Half the width of the four legs, 11.9. It must stay below kHead, or the square root below
    // has no real result.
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
    // About -24 degrees, so the head arc runs from there over the top to 204 degrees and ends
    // where the first leg starts.
    const float side = std::atan2(joinY - kHeadY, outer);
    arc({0.0f, kHeadY}, kHead, side, tb::Mathf::PI - side);
    for (int leg = 0; leg < 4; ++leg) {
        const float x = (static_cast<float>(leg) - 1.5f) * kLegStep;
        const float tip = kTips[static_cast<size_t>(leg)] + kLegHalf;
        path.emplace_back(x - kLegHalf, leg == 0 ? joinY : gapY);
        arc({x, tip}, kLegHalf, tb::Mathf::PI, 2.0f * tb::Mathf::PI);
        path.emplace_back(x + kLegHalf, leg == 3 ? joinY : gapY);
        // Sweeps over the top from one leg's side to the next, which meets exactly only while
        // kLegStep equals twice kLegHalf plus twice kNotch.
        if (leg < 3) arc({x + 0.5f * kLegStep, gapY}, kNotch, tb::Mathf::PI, 0.0f);
    }
    Octopus out;
    out.outline = Outline2D::Resample(Outline2D::Smooth(Outline2D::Resample(path, 0.1f), 40), kSpacing);
    // The true floor is negative, so the field's default of 0 would win every max below.
    out.headFloor = -1e9f;
    for (int leg = 0; leg < 4; ++leg) {
        const float x = (static_cast<float>(leg) - 1.5f) * kLegStep;
        // Clearance less kEdge is the hole radius, so the lower hole sits 0.9 above the leg's
        // lowest point: for a tip at -14.5 the centre is -11.88.
        const float low = kTips[static_cast<size_t>(leg)] + Clearance() - kEdge + 0.9f;
        out.legs.emplace_back(x, low);
        out.legs.emplace_back(x, low + kPitch);
        // The highest leg pair decides: -11.88 + 4.4 + 3.96 = -3.52.
        out.headFloor = std::max(out.headFloor, low + kPitch + 0.9f * kPitch);
    }
    return out;
}

}  // namespace toykit::PopOutlines
