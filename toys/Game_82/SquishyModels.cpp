#include "toys/Game_82/SquishyModels.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/mesh/BlobMesh.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_82 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using tb::Mathf::Clamp01;

constexpr float kPi = tb::Mathf::PI;
// The camera sees the front and at most 20 degrees round either side: with the vertices drawn
// toward the front, 10,242 of them paint the faces as crisply as 40,962 spread evenly would.
constexpr float kFrontDetail = 0.5f;

float Smooth(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Coverage of a painted edge at signed distance `d` (negative inside), antialiased over `w`.
float Ink(float d, float w = 0.012f) {
    return Clamp01(0.5f - d / w);
}

float EllipseDistance(Vector2 p, Vector2 c, Vector2 r) {
    const Vector2 q((p.x - c.x) / r.x, (p.y - c.y) / r.y);
    return (q.Magnitude() - 1.0f) * std::min(r.x, r.y);
}

// A face drawn on the front of the unit sphere, in its x and y: eyes with a glint, blushing
// cheeks and a small smile. Positions are directions, so any shape near a sphere in front keeps it.
struct Face {
    Vector2 eye{0.30f, 0.06f};
    Vector2 eyeRadius{0.085f, 0.105f};
    Vector2 cheek{0.52f, -0.12f};
    float cheekRadius = 0.13f;
    float mouthY = -0.14f;
    float mouthRadius = 0.07f;
    bool catMouth = false;
    float minFront = 0.35f;
    // Edge softness and line weight, wider where the surface is stretched over fewer vertices.
    float ink = 0.012f;
};

const Color kInk{0.20f, 0.14f, 0.20f};
const Color kBlush{1.00f, 0.55f, 0.62f};

Color PaintFace(const Face& f, Vector3 d, Color base) {
    if (d.z < f.minFront) return base;
    const Vector2 p(d.x, d.y);
    const Vector2 side(std::fabs(p.x), p.y);
    Color c = base;
    // Soft cheeks first, under everything else.
    const float cheek = (side - f.cheek).Magnitude() / f.cheekRadius;
    c = Color::Lerp(c, kBlush, 0.55f * std::exp(-3.0f * cheek * cheek));
    // The mouth: a small smile, or the cat's two bumps under a nose.
    float mouth;
    if (f.catMouth) {
        const Vector2 bump(side.x - f.mouthRadius, p.y - f.mouthY);
        mouth = bump.y > 0.0f ? 1.0f : std::fabs(bump.Magnitude() - f.mouthRadius) - 0.9f * f.ink;
        const float nose = EllipseDistance(p, {0.0f, f.mouthY + 0.035f}, {0.045f, 0.03f});
        c = Color::Lerp(c, Color(1.0f, 0.50f, 0.58f), Ink(nose, f.ink));
    } else {
        const Vector2 arc(p.x, p.y - (f.mouthY + f.mouthRadius));
        mouth = arc.y > -0.45f * f.mouthRadius ? 1.0f : std::fabs(arc.Magnitude() - f.mouthRadius) - f.ink;
    }
    c = Color::Lerp(c, kInk, Ink(mouth, f.ink));
    const float eye = EllipseDistance(side, f.eye, f.eyeRadius);
    c = Color::Lerp(c, kInk, Ink(eye, f.ink));
    // Both glints on the side the key light comes from.
    const Vector2 centre(p.x < 0.0f ? -f.eye.x : f.eye.x, f.eye.y);
    const Vector2 glint = centre + Vector2(-0.3f * f.eyeRadius.x, 0.35f * f.eyeRadius.y);
    const float shine = (p - glint).Magnitude() - 0.3f * f.eyeRadius.x;
    c = Color::Lerp(c, Color::white(), Ink(shine, f.ink) * Ink(eye, f.ink));
    return c;
}

// Angular distance between unit vectors, in radians.
float Angle(Vector3 a, Vector3 b) {
    return std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
}

std::vector<Vector2> PolarOutline(const std::function<float(float)>& radius) {
    return toykit::Outline2D::Polar(radius, 0.02f);
}

// The cat: a round loaf with two soft ears, cream with pink inside the ears.
SquishyModel Cat(int subdivisions) {
    const Vector3 ears[2] = {Vector3(0.55f, 0.80f, 0.10f).Normalized(),
                             Vector3(-0.55f, 0.80f, 0.10f).Normalized()};
    auto ear = [ears](Vector3 d) {
        float h = 0.0f;
        for (const Vector3& e : ears) h = std::max(h, std::pow(Clamp01(1.0f - Angle(d, e) / 0.42f), 1.7f));
        return h;
    };
    toykit::BlobShape shape;
    shape.subdivisions = subdivisions;
    shape.frontDetail = kFrontDetail;
    shape.surface = [ear](Vector3 d) {
        const float r = 1.0f + 0.55f * ear(d);
        return Vector3(d.x * 1.06f, d.y * 0.90f, d.z * 0.96f) * r;
    };
    Face face;
    face.catMouth = true;
    face.eye = {0.30f, 0.02f};
    face.mouthY = -0.16f;
    face.mouthRadius = 0.05f;
    shape.paint = [ear, face](Vector3 d, Vector3) {
        Color base(1.00f, 0.89f, 0.78f);
        const float inner = ear(d);
        if (inner > 0.25f && d.z > -0.05f)
            base = Color::Lerp(base, Color(1.0f, 0.70f, 0.74f), Smooth(0.25f, 0.45f, inner));
        // Three faint stripes on the forehead.
        if (d.z > 0.2f && d.y > 0.42f && d.y < 0.7f) {
            for (float x : {-0.12f, 0.0f, 0.12f}) {
                const float stripe = std::fabs(d.x - x) - 0.022f * Smooth(0.72f, 0.45f, d.y);
                base = Color::Lerp(base, Color(0.98f, 0.74f, 0.58f), 0.8f * Ink(stripe, 0.015f));
            }
        }
        return PaintFace(face, d, base);
    };
    SquishyModel model{"Cat", toykit::BlobMesh(shape), {}, Color(1.0f, 0.80f, 0.66f)};
    model.outline = PolarOutline([](float a) {
        const float ear1 = std::pow(Clamp01(1.0f - std::fabs(a - 0.97f) / 0.36f), 1.4f);
        const float ear2 = std::pow(Clamp01(1.0f - std::fabs(a - (kPi - 0.97f)) / 0.36f), 1.4f);
        return 0.9f + 0.5f * std::max(ear1, ear2);
    });
    return model;
}

// The peach: a little taller than round, with a cleft down one side, a yellow to rose blush and
// a sleepy small face.
SquishyModel Peach(int subdivisions) {
    const Vector3 cleftSide = Vector3(0.78f, 0.0f, 0.62f).Normalized();
    const Vector3 cleftNormal = Vector3::Cross(Vector3::up(), cleftSide).Normalized();
    toykit::BlobShape shape;
    shape.subdivisions = subdivisions;
    shape.frontDetail = kFrontDetail;
    shape.surface = [cleftSide, cleftNormal](Vector3 d) {
        const float across = Vector3::Dot(d, cleftNormal);
        const float onSide = Smooth(-0.1f, 0.35f, Vector3::Dot(d, cleftSide) + 0.45f * std::max(d.y, 0.0f));
        const float cleft = 0.075f * std::exp(-across * across / 0.006f) * onSide;
        const float tip = 0.14f * std::pow(std::max(d.y, 0.0f), 10.0f);
        const float r = 1.0f - cleft + tip;
        return Vector3(d.x, d.y * 1.04f, d.z) * r;
    };
    Face face;
    face.eye = {0.24f, -0.02f};
    face.eyeRadius = {0.07f, 0.085f};
    face.cheek = {0.42f, -0.16f};
    face.mouthY = -0.17f;
    face.mouthRadius = 0.055f;
    const Vector3 blushDir = Vector3(0.6f, 0.55f, 0.55f).Normalized();
    shape.paint = [face, blushDir, cleftNormal](Vector3 d, Vector3) {
        const float t = Smooth(-0.5f, 0.95f, Vector3::Dot(d, blushDir));
        Color base = Color::Lerp(Color(1.0f, 0.84f, 0.58f), Color(1.0f, 0.56f, 0.58f), t);
        const float across = Vector3::Dot(d, cleftNormal);
        base = Color::Lerp(base, Color(0.95f, 0.50f, 0.52f),
                           0.35f * std::exp(-across * across / 0.004f) * Smooth(0.0f, 0.4f, d.x + d.y));
        // The face sits left of the cleft, as the camera sees it.
        Vector3 shifted = Vector3(d.x + 0.16f, d.y, d.z).Normalized();
        return PaintFace(face, shifted, base);
    };
    SquishyModel model{"Peach", toykit::BlobMesh(shape), {}, Color(1.0f, 0.66f, 0.62f)};
    model.outline = PolarOutline([](float a) {
        const float top = std::pow(std::max(std::sin(a), 0.0f), 10.0f);
        const float notch = 0.06f * std::exp(-(a - kPi * 0.5f) * (a - kPi * 0.5f) / 0.01f);
        return 0.95f + 0.16f * top - notch;
    });
    return model;
}

// The dumpling: a soft dome on a flat bottom, pleated toward a little knot on top.
SquishyModel Dumpling(int subdivisions) {
    auto pleat = [](Vector3 d) {
        const float around = std::atan2(d.z, d.x);
        return std::cos(14.0f * around) * Smooth(0.25f, 0.85f, d.y);
    };
    toykit::BlobShape shape;
    shape.subdivisions = subdivisions;
    shape.frontDetail = kFrontDetail;
    shape.surface = [pleat](Vector3 d) {
        const float knot = 0.16f * Smooth(0.90f, 1.0f, d.y);
        const float r = 1.0f + 0.035f * pleat(d) + knot;
        // Round and full above, a gently flattened base below.
        const float y = d.y > 0.0f ? d.y * 0.86f : d.y * 0.52f;
        return Vector3(d.x * 1.14f, y, d.z * 1.14f) * r;
    };
    Face face;
    face.eye = {0.30f, -0.10f};
    face.cheek = {0.50f, -0.24f};
    face.mouthY = -0.24f;
    face.minFront = 0.3f;
    shape.paint = [pleat, face](Vector3 d, Vector3) {
        Color base(1.0f, 0.97f, 0.91f);
        base = Color::Lerp(base, Color(0.93f, 0.86f, 0.76f), 0.45f * Clamp01(-pleat(d)));
        return PaintFace(face, d, base);
    };
    SquishyModel model{"Dumpling", toykit::BlobMesh(shape), {}, Color(0.98f, 0.90f, 0.74f)};
    model.outline = PolarOutline([](float a) {
        const float s = std::sin(a);
        return s >= 0.0f ? 0.95f + 0.12f * std::pow(s, 30.0f) : 0.95f / std::sqrt(1.0f + 2.2f * s * s);
    });
    return model;
}

// The face as a decal texture over the square [-half, half]² of the mesh's x and y. PaintFace is
// a chain of blends, linear in the base colour, so painting it over black and over white gives
// each texel's coverage and colour. Transparent at the border, so UVs outside it paint nothing.
std::shared_ptr<tb::Texture2D> FaceDecal(const Face& face, float half, int pixels) {
    // Written into the texture as it is worked out, with no colour list beside it (4 MB).
    auto texture = tb::Texture2D::Create(pixels, pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const Vector3 p(
                half * (2.0f * (static_cast<float>(x) + 0.5f) / static_cast<float>(pixels) - 1.0f),
                half * (2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(pixels) - 1.0f), 1.0f);
            const Color over0 = PaintFace(face, p, Color::black());
            const Color over1 = PaintFace(face, p, Color::white());
            const float a = Clamp01(1.0f - (over1.g - over0.g));
            Color c =
                a > 1e-4f ? Color(over0.r / a, over0.g / a, over0.b / a, a) : Color(0.0f, 0.0f, 0.0f, 0.0f);
            c.r = Clamp01(c.r);
            c.g = Clamp01(c.g);
            c.b = Clamp01(c.b);
            texture->SetPixel(x, y, c);
        }
    }
    texture->SetName("SquishyFace");
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->Apply();
    return texture;
}

// A puffy five-pointed star, one point up, plump in the middle and thinner at the points.
float StarRadius(float angle) {
    const float c = 0.5f + 0.5f * std::cos(5.0f * (angle - kPi * 0.5f));
    return 0.80f + 0.46f * std::pow(c, 1.6f);
}

SquishyModel Star(int subdivisions) {
    toykit::BlobShape shape;
    shape.subdivisions = subdivisions;
    shape.frontDetail = kFrontDetail;
    shape.surface = [](Vector3 d) {
        const float s = StarRadius(std::atan2(d.y, d.x));
        // Thinner toward the points, but only away from the middle: the front and back stay
        // round instead of pinching where every arm meets.
        const float planar = d.x * d.x + d.y * d.y;
        const float thin = 0.6f + 0.4f * 0.80f / s;
        const float thick = 0.70f * (1.0f + (thin - 1.0f) * planar);
        return Vector3(d.x * s, d.y * s, d.z * thick);
    };
    Face face;
    face.eye = {0.25f, 0.08f};
    face.eyeRadius = {0.085f, 0.105f};
    face.cheek = {0.42f, -0.08f};
    face.cheekRadius = 0.11f;
    face.mouthY = -0.10f;
    face.mouthRadius = 0.075f;
    // The star's flat front spreads its vertices too thinly for the face's lines, which broke into
    // steps along the triangles: the face is a decal, drawn on that front by its x and y, with
    // lines four pixels wide and two soft at 540 × 960.
    face.ink = 0.012f;
    constexpr float kFaceHalf = 0.64f;
    shape.uv = [](Vector3, Vector3 point) {
        return Vector2(0.5f + 0.5f * point.x / kFaceHalf, 0.5f + 0.5f * point.y / kFaceHalf);
    };
    shape.paint = [](Vector3 d, Vector3) {
        Color base = Color::Lerp(Color(1.0f, 0.93f, 0.56f), Color(1.0f, 0.80f, 0.50f), Clamp01(-d.y * 0.8f));
        // The decal's mask: the front only, fading out round the rim where the decal is clear.
        base.a = Smooth(-0.1f, 0.1f, d.z);
        return base;
    };
    SquishyModel model{"Star", toykit::BlobMesh(shape), {}, Color(1.0f, 0.86f, 0.40f)};
    // One while a squishy holds it (the collider's coarse copy of the model shares it), and gone
    // with the scene rather than kept for the rest of the run.
    static std::weak_ptr<tb::Texture2D> shared;
    std::shared_ptr<tb::Texture2D> decal = shared.lock();
    if (!decal) {
        decal = FaceDecal(face, kFaceHalf, 512);
        shared = decal;
    }
    model.face = decal;
    model.outline = PolarOutline(StarRadius);
    return model;
}

}  // namespace

SquishyModel MakeSquishyModel(SquishyKind kind, int subdivisions) {
    switch (kind) {
        case SquishyKind::Cat:
            return Cat(subdivisions);
        case SquishyKind::Peach:
            return Peach(subdivisions);
        case SquishyKind::Dumpling:
            return Dumpling(subdivisions);
        case SquishyKind::Star:
            return Star(subdivisions);
    }
    return Cat(subdivisions);
}

}  // namespace Game_82
