#include "toys/GameAdd_Candy/CandyDesign.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "toys/kit/mesh/Outline2D.h"

namespace GameAdd_Candy {

namespace {

using tb::Vector2;
namespace Outline2D = toykit::Outline2D;

constexpr float kTau = 2.0f * tb::Mathf::PI;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where the ray from the origin at `angle` leaves the loop: segment index and the point.
bool RayExit(const std::vector<Vector2>& loop, float angle, size_t& segment, Vector2& at) {
    const Vector2 d(std::cos(angle), std::sin(angle));
    float best = -1.0f;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector2 a = loop[i], b = loop[(i + 1) % loop.size()];
        const Vector2 e = b - a;
        const float den = Cross(d, e);
        if (std::fabs(den) < 1e-9f) continue;
        const float t = Cross(a, e) / den;  // along the ray
        const float u = Cross(a, d) / den;  // along the segment
        if (t > 0.0f && u >= 0.0f && u < 1.0f && t > best) {
            best = t;
            segment = i;
            at = d * t;
        }
    }
    return best > 0.0f;
}

std::vector<Vector2> Around(std::vector<Vector2> loop, Vector2 centre) {
    for (Vector2& p : loop) p = p - centre;
    return loop;
}

// The outline set in by `inset` along its normals. Where the shape is narrower than twice the
// inset (a star's tip), a set-in point would lie nearer the far side of it: those are left out,
// so the line turns back short of the tip instead of running close to the outline.
std::vector<Vector2> Inset(const std::vector<Vector2>& loop, float inset) {
    std::vector<Vector2> out;
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 prev = loop[(i + n - 1) % n], next = loop[(i + 1) % n];
        const Vector2 tangent = (next - prev).Normalized();
        // Counter-clockwise: the outward normal is the tangent turned clockwise.
        const Vector2 outward(tangent.y, -tangent.x);
        const Vector2 p = loop[i] - outward * inset;
        if (Outline2D::SignedDistance(loop, p) <= -0.95f * inset) out.push_back(p);
    }
    return out;
}

// Points of a resampled line that came too near the outline where it skipped a tip.
void KeepInside(std::vector<Vector2>& line, const std::vector<Vector2>& loop, float clearance) {
    std::erase_if(line, [&](Vector2 p) { return Outline2D::SignedDistance(loop, p) > -clearance; });
}

}  // namespace

const char* ShapeName(CandyShape shape) {
    switch (shape) {
        case CandyShape::Heart:
            return "Heart";
        case CandyShape::Star:
            return "Star";
        case CandyShape::Flower:
            return "Flower";
        case CandyShape::Fish:
            return "Fish";
    }
    return "Shape";
}

std::vector<Vector2> ResampleOpen(const std::vector<Vector2>& line, float spacing) {
    std::vector<Vector2> out;
    if (line.empty()) return out;
    out.push_back(line.front());
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 a = line[i], b = line[i + 1];
        const float length = (b - a).Magnitude();
        const int steps = std::max(1, static_cast<int>(std::ceil(length / spacing)));
        for (int k = 1; k <= steps; ++k) out.push_back(Vector2::Lerp(a, b, static_cast<float>(k) / steps));
    }
    return out;
}

Vector2 Centroid(const std::vector<Vector2>& outline) {
    double area = 0, cx = 0, cy = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const double c = static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        area += c;
        cx += (a.x + b.x) * c;
        cy += (a.y + b.y) * c;
    }
    if (std::fabs(area) < 1e-12) return {};
    return {static_cast<float>(cx / (3.0 * area)), static_cast<float>(cy / (3.0 * area))};
}

std::vector<Vector2> ShapeOutline(CandyShape shape) {
    std::vector<Vector2> loop;
    switch (shape) {
        case CandyShape::Heart: {
            auto curve = [](float t) {
                const float a = kTau * t;
                const float x = 16.0f * std::pow(std::sin(a), 3.0f);
                const float y =
                    13.0f * std::cos(a) - 5.0f * std::cos(2 * a) - 2.0f * std::cos(3 * a) - std::cos(4 * a);
                return Vector2(x, y + 2.5f) * 0.056f;
            };
            loop = Outline2D::Smooth(Outline2D::Parametric(curve, 0.01f), 80);
            break;
        }
        case CandyShape::Star:
            loop = Outline2D::Polar(
                [](float a) {
                    const float arm = 0.5f + 0.5f * std::cos(5.0f * (a - 0.5f * tb::Mathf::PI));
                    return 0.46f + 0.52f * std::pow(arm, 2.2f);
                },
                0.01f);
            loop = Outline2D::Smooth(loop, 12);
            break;
        case CandyShape::Flower:
            loop = Outline2D::Polar([](float a) { return 0.68f + 0.24f * std::fabs(std::cos(3.0f * a)); },
                                    0.01f);
            loop = Outline2D::Smooth(loop, 20);
            break;
        case CandyShape::Fish:
            // A round body to the left, a forked tail to the right; every ray from the body's middle
            // crosses the outline once.
            loop = Outline2D::Polar(
                [](float a) {
                    const float body = 0.62f / std::sqrt(std::pow(std::cos(a) / 1.0f, 2.0f) +
                                                         std::pow(std::sin(a) / 0.78f, 2.0f));
                    // The tail: two fins either side of the x axis behind the body.
                    const float c = std::cos(a);
                    const float fin = c > 0.0f ? 0.42f * std::pow(c, 6.0f) *
                                                     (0.55f + 0.45f * std::fabs(std::sin(3.0f * a)) * 1.6f)
                                               : 0.0f;
                    return body * 1.28f + fin;
                },
                0.01f);
            loop = Outline2D::Smooth(loop, 20);
            for (Vector2& p : loop) p.x -= 0.12f;
            break;
    }
    if (Outline2D::SignedArea2(loop) < 0.0f) std::reverse(loop.begin(), loop.end());
    return Outline2D::Resample(loop, 0.02f);
}

CandyDesign DesignCandy(CandyShape shape, int pieces, float radius) {
    CandyDesign d;
    d.shape = shape;
    d.radius = radius;
    d.outline = ShapeOutline(shape);
    const std::vector<Vector2>& loop = d.outline;

    // The centre: the shape, its line set in.
    d.centre.centroid = Centroid(loop);
    d.centre.outline = Around(loop, d.centre.centroid);
    std::vector<Vector2> inset = Inset(loop, kCentreInset);
    inset.push_back(inset.front());
    std::vector<Vector2> line = ResampleOpen(inset, kLineSpacing);
    KeepInside(line, loop, 0.6f * kCentreInset);
    d.centre.lines.push_back(std::move(line));

    // The ring: cut along rays a little off the shape's symmetry, so no cut runs down a notch.
    const int n = std::clamp(pieces, 4, 6);
    const float start = 0.5f * kTau / static_cast<float>(n) + 0.31f;
    std::vector<size_t> segments(static_cast<size_t>(n));
    std::vector<Vector2> exits(static_cast<size_t>(n));
    std::vector<float> angles(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        angles[static_cast<size_t>(k)] = start + kTau * static_cast<float>(k) / static_cast<float>(n);
        RayExit(loop, angles[static_cast<size_t>(k)], segments[static_cast<size_t>(k)],
                exits[static_cast<size_t>(k)]);
    }
    for (int k = 0; k < n; ++k) {
        const size_t a = static_cast<size_t>(k), b = static_cast<size_t>((k + 1) % n);
        const float from = angles[a], to = angles[b] + (b == 0 ? kTau : 0.0f);
        // Its stretch of the outline, from the cut at `from` to the cut at `to` (counter-clockwise).
        std::vector<Vector2> stretch = {exits[a]};
        for (size_t i = (segments[a] + 1) % loop.size();; i = (i + 1) % loop.size()) {
            stretch.push_back(loop[i]);
            if (i == segments[b]) break;
        }
        stretch.push_back(exits[b]);
        // The piece: out along the cut, round the rim, back in along the next cut, and back along
        // its stretch of the outline.
        std::vector<Vector2> outline;
        const int arc = std::max(8, static_cast<int>((to - from) * radius / 0.04f));
        for (int i = 0; i <= arc; ++i) {
            const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(arc);
            outline.emplace_back(std::cos(t) * radius, std::sin(t) * radius);
        }
        for (auto it = stretch.rbegin(); it != stretch.rend(); ++it) outline.push_back(*it);
        CandyPieceDesign piece;
        piece.centroid = Centroid(outline);
        piece.outline = Around(outline, piece.centroid);
        piece.lines.push_back(ResampleOpen(stretch, kLineSpacing));
        d.outer.push_back(std::move(piece));
    }
    return d;
}

}  // namespace GameAdd_Candy
