#include "toys/Game_49/Table.h"

#include <cmath>

namespace Game_49::Table {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kArchSegments = 28;

tb::Vector2 Mirror(tb::Vector2 p) {
    return {-p.x, p.y};
}

constexpr float kDeg = kPi / 180.0f;

// Where the right guide leaves the side wall on its way down to the flipper.
constexpr tb::Vector2 kGuideTop{kHalfWidth, -3.85f};
// The edge keeps this far from a flipper's round end, so the flipper never rubs the wall.
constexpr float kPivotClearance = 0.04f;
// The right flipper turns from 155 (raised) to 210 degrees (let go) about its pivot; the guide's
// foot stands a quarter turn from the raised bar, behind it.
constexpr float kGuideFootDegrees = 65.0f;

// The right half of the edge, from the pit's floor up to the arch's start. The pit's wall comes up
// under the right flipper's pivot and wraps round its outer side at a hair's distance. The guide
// runs down from the side wall along a line that just touches the pivot's round end, and stops
// where the flipper, raised or let go, never reaches: a ball that comes to the guide's foot sits
// on the pivot's round end just past its top and rolls on down onto the flipper, so the notch
// between guide and pivot never holds it.
std::vector<tb::Vector2> RightEdge() {
    const FlipperSpec flipper = RightFlipper();
    const tb::Vector2 p = flipper.pivot;
    const float r = flipper.pivotRadius;
    const tb::Vector2 toPivot = p - kGuideTop;
    const float d = toPivot.Magnitude();
    const float along = std::atan2(toPivot.y, toPivot.x) - std::asin(r / d);
    const tb::Vector2 down(std::cos(along), std::sin(along));
    // The guide's foot, seen from the pivot at kGuideFootDegrees: no part of the bar turns past
    // it, so only the round end comes near.
    const tb::Vector2 ray(std::cos(kGuideFootDegrees * kDeg), std::sin(kGuideFootDegrees * kDeg));
    const auto cross = [](tb::Vector2 a, tb::Vector2 b) { return a.x * b.y - a.y * b.x; };
    const tb::Vector2 foot = kGuideTop + down * (-cross(kGuideTop - p, ray) / cross(down, ray));

    std::vector<tb::Vector2> edge;
    edge.push_back({1.1f, -8.45f});  // the pit slopes down to its middle
    // Round the pivot's outer side, a little wider than the clearance so the chords keep it.
    const float radius = r + kPivotClearance + 0.012f;
    for (int i = 0; i <= 4; ++i) {
        const float a = (-40.0f + 20.0f * static_cast<float>(i)) * kDeg;
        edge.push_back(p + tb::Vector2(std::cos(a), std::sin(a)) * radius);
    }
    edge.push_back(foot);
    edge.push_back(kGuideTop);
    edge.push_back({kHalfWidth, kArchCentreY});
    return edge;
}

}  // namespace

FlipperSpec LeftFlipper() {
    return {.pivot = {-2.1f, -5.75f}, .restDegrees = -30.0f, .left = true};
}

FlipperSpec RightFlipper() {
    return {.pivot = {2.1f, -5.75f}, .restDegrees = 30.0f, .left = false};
}

std::vector<BumperSpec> Bumpers() {
    // Three big bumpers kept clear of the relaunch's path up the middle, two small kickers by the
    // walls; each leaves room for the ball all round.
    return {{{-1.75f, 3.0f}, 0.55f, 10},
            {{1.75f, 3.0f}, 0.55f, 10},
            {{0.0f, 5.2f}, 0.55f, 25},
            {{-3.0f, -0.6f}, 0.4f, 5},
            {{3.0f, -0.6f}, 0.4f, 5}};
}

std::vector<tb::Vector2> BallSpawnPoints() {
    return {{-1.2f, 6.1f}, {0.0f, 6.4f}, {1.2f, 6.1f}};
}

std::vector<tb::Vector2> StarSpawnPoints() {
    return {{0.0f, 1.3f},  {-2.7f, 1.6f}, {2.7f, 1.6f},  {-1.3f, -2.3f},
            {1.3f, -2.3f}, {0.0f, 3.7f},  {-2.4f, 4.7f}, {2.4f, 4.7f}};
}

std::vector<tb::Vector2> InnerOutline() {
    std::vector<tb::Vector2> loop;
    const std::vector<tb::Vector2> right = RightEdge();
    loop.push_back({0.0f, -8.7f});
    for (const tb::Vector2& p : right) loop.push_back(p);
    for (int i = 1; i < kArchSegments; ++i) {
        const float a = kPi * static_cast<float>(i) / kArchSegments;
        loop.push_back({kHalfWidth * std::cos(a), kArchCentreY + kHalfWidth * std::sin(a)});
    }
    for (auto it = right.rbegin(); it != right.rend(); ++it) loop.push_back(Mirror(*it));
    return loop;
}

std::vector<std::vector<tb::Vector2>> RailPaths() {
    // The edge's long run from one guide's tip over the top to the other's, and the pit's walls
    // between the two pivots; round the pivots the flippers' own round ends show.
    const std::vector<tb::Vector2> loop = InnerOutline();
    const size_t n = loop.size();
    const size_t rightArc = 2, pivotPoints = 5;
    const size_t rightTip = rightArc + pivotPoints;  // the right guide's lower end
    const size_t leftTip = n - rightTip;             // its mirror image
    std::vector<tb::Vector2> top(loop.begin() + static_cast<long>(rightTip),
                                 loop.begin() + static_cast<long>(leftTip + 1));
    std::vector<tb::Vector2> pit;
    for (size_t i = leftTip + pivotPoints; i < n; ++i) pit.push_back(loop[i]);
    for (size_t i = 0; i <= rightArc - 1; ++i) pit.push_back(loop[i]);
    pit.push_back(loop[rightArc]);
    return {top, pit};
}

std::vector<tb::Vector2> FlipperOutline(const FlipperSpec& f, int pointsPerEnd) {
    // A tapered bar with round ends: the tangent lines between the two circles, closed by arcs.
    const float r0 = f.pivotRadius, r1 = f.tipRadius, L = f.length;
    const float tilt = std::asin((r0 - r1) / L);
    std::vector<tb::Vector2> out;
    const int n = std::max(2, pointsPerEnd);
    // Round the tip from its lower tangent to its upper one, then the pivot from upper to lower.
    for (int i = 0; i < n; ++i) {
        const float a =
            -kPi / 2 + tilt + (kPi - 2 * tilt) * static_cast<float>(i) / static_cast<float>(n - 1);
        out.push_back({L + r1 * std::cos(a), r1 * std::sin(a)});
    }
    for (int i = 0; i < n; ++i) {
        const float a = kPi / 2 + tilt + (kPi - 2 * tilt) * static_cast<float>(i) / static_cast<float>(n - 1);
        out.push_back({r0 * std::cos(a), r0 * std::sin(a)});
    }
    if (!f.left) {
        // Mirrored, and read the other way round so the loop keeps its winding.
        for (tb::Vector2& p : out) p.x = -p.x;
        std::vector<tb::Vector2> reversed(out.rbegin(), out.rend());
        out = std::move(reversed);
    }
    return out;
}

std::vector<tb::Vector2> CabinetOutline() {
    return {kCabinetMin, {kCabinetMax.x, kCabinetMin.y}, kCabinetMax, {kCabinetMin.x, kCabinetMax.y}};
}

std::vector<tb::Vector2> FlipperBar(const FlipperSpec& flipper) {
    const std::vector<tb::Vector2> outline = FlipperOutline(flipper, 2);
    return outline;
}

bool Inside(const std::vector<tb::Vector2>& loop, tb::Vector2 p) {
    bool in = false;
    const size_t n = loop.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const tb::Vector2 a = loop[i], b = loop[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<tb::Vector2> LampsRight() {
    std::vector<tb::Vector2> out;
    for (int i = 0; i < 9; ++i) out.push_back({kHalfWidth - 0.36f, -3.1f + 0.7f * static_cast<float>(i)});
    return out;
}

std::vector<tb::Vector2> LampsLeft() {
    std::vector<tb::Vector2> out;
    for (const tb::Vector2& p : LampsRight()) out.push_back(Mirror(p));
    return out;
}

std::vector<tb::Vector2> LampsTop() {
    std::vector<tb::Vector2> out;
    const float r = kHalfWidth - 0.36f;
    for (int i = 0; i < 11; ++i) {
        const float a = kPi * (0.12f + 0.76f * static_cast<float>(i) / 10.0f);
        out.push_back({r * std::cos(a), kArchCentreY + r * std::sin(a)});
    }
    return out;
}

}  // namespace Game_49::Table
