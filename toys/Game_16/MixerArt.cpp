/*
 * Describes seven icons as signed-distance functions and turns them into sprites on request. Each
 * shape takes a point and returns its distance from the ink, and parts are joined by taking the
 * smallest distance. ChannelIcon picks a shape from a table by channel number, wraps it in a
 * callback that paints it at a given pixel size, and keeps the sprite in a static cache for later
 * calls.
 */
#include "toys/Game_16/MixerArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace Game_16::MixerArt {

namespace {

using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kPi = 3.14159265f;

// A stroke of radius r along y = f(x) from x0 to x1.
float Curve(Vector2 p, const std::function<float(float)>& f, float x0, float x1, float r, int samples = 24) {
    // Larger than any real distance here, so the first segment replaces it; with samples below 1
    // this value would be returned as it is.
    float d = 1e9f;
    Vector2 last(x0, f(x0));
    for (int i = 1; i <= samples; ++i) {
        // Computed from i, not by adding steps, so rounding does not build up: 24 samples from
        // -0.75 to 0.75 are 0.0625 apart.
        const float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(samples);
        const Vector2 next(x, f(x));
        d = std::min(d, Sdf::Segment(p, last, next, r));
        last = next;
    }
    return d;
}

float Wave(Vector2 p) {
    // A curling crest over a second, lower swell.
    const float crest = Curve(
        p, [](float x) { return 0.18f + 0.22f * std::sin(kPi * (x + 0.15f) * 1.3f); }, -0.75f, 0.75f, 0.085f);
    const float swell = Curve(
        p, [](float x) { return -0.32f + 0.16f * std::sin(kPi * (x + 0.6f) * 1.3f); }, -0.75f, 0.75f, 0.07f);
    return std::min(crest, swell);
}

float Drop(Vector2 p) {
    const float round = Sdf::Circle(p - Vector2(0, -0.22f), 0.44f);
    // The base corners, 0.38 out at y -0.03, lie just inside the circle, which is about 0.40 wide
    // there, so no corner sticks out.
    const float point = Sdf::Triangle(p, {-0.38f, -0.03f}, {0.38f, -0.03f}, {0.0f, 0.76f});
    return Sdf::Round(std::min(round, point), 0.02f);
}

float Flame(Vector2 p) {
    // The scale s applies to every length except the final rounding, which stays 0.03 at both
    // sizes.
    auto body = [](Vector2 q, float s) {
        const float round = Sdf::Circle(q - Vector2(0, -0.3f * s), 0.42f * s);
        const float tongue =
            Sdf::Triangle(q, {-0.4f * s, -0.2f * s}, {0.38f * s, -0.2f * s}, {0.08f * s, 0.78f * s});
        return Sdf::Round(std::min(round, tongue), 0.03f);
    };
    // An outline with a small solid flame inside it.
    const float outer = Sdf::Annular(body(p, 1.0f), 0.07f);
    const float inner = body(p - Vector2(0.0f, -0.3f), 0.45f);
    return std::min(outer, inner);
}

float Stream(Vector2 p) {
    float d = 1e9f;
    for (int k = 0; k < 3; ++k) {
        // The three lines sit at y 0.42, 0 and -0.42, and each phase step of 0.4 shifts the wave
        // by a fifth of its length.
        const float y0 = 0.42f - 0.42f * static_cast<float>(k);
        const float phase = 0.4f * static_cast<float>(k);
        d = std::min(d, Curve(
                            p, [=](float x) { return y0 + 0.09f * std::sin(kPi * (x * 2.0f + phase)); },
                            -0.72f, 0.72f, 0.07f));
    }
    return d;
}

float Bird(Vector2 p) {
    // Two wings beating up from a body in the middle.
    return Curve(
        p,
        [](float x) {
            // The absolute value mirrors one wing: y is -0.3 at the body, peaks near 0.23 at a =
            // 0.53 and droops to about 0.08 at the tip. The 32 samples put one at x = 0, which
            // keeps the dip sharp.
            const float a = std::abs(x);
            return -0.3f + 2.0f * a - 1.9f * a * a;
        },
        -0.8f, 0.8f, 0.085f, 32);
}

float Moon(Vector2 p) {
    const float moon = Sdf::Moon(Sdf::Rotate(p - Vector2(-0.1f, -0.05f), 30.0f), 0.32f, 0.6f, 0.5f);
    const float star = Sdf::Star5(p - Vector2(0.48f, 0.46f), 0.2f, 0.45f);
    return std::min(moon, star);
}

float Key(Vector2 p) {
    const float cap = Sdf::Annular(Sdf::RoundBox(p, {0.62f, 0.58f}, 0.2f), 0.07f);
    // An "A" printed on it.
    const float left = Sdf::Segment(p, {-0.24f, -0.28f}, {0.0f, 0.3f}, 0.06f);
    const float right = Sdf::Segment(p, {0.24f, -0.28f}, {0.0f, 0.3f}, 0.06f);
    // At this height the legs are about 0.14 from the middle, so the bar's round ends run into
    // them.
    const float bar = Sdf::Segment(p, {-0.12f, -0.04f}, {0.12f, -0.04f}, 0.05f);
    return std::min({cap, left, right, bar});
}

using Shape = float (*)(Vector2);
// The index is the channel number, so this order has to match the rows and loops built in
// Scene.cpp.
constexpr std::array<Shape, 7> kShapes = {Wave, Drop, Flame, Stream, Bird, Moon, Key};

}  // namespace

std::shared_ptr<tb::UiSprite> ChannelIcon(int channel) {
    static std::array<std::shared_ptr<tb::UiSprite>, 7> icons;
    // Out-of-range channels get the nearest icon: -1 gives the wave, 9 the key.
    const size_t k = static_cast<size_t>(std::clamp(channel, 0, 6));
    if (!icons[k]) {
        const std::string name = "mixer icon " + std::to_string(k);
        const Shape shape = kShapes[k];
        // The callback captures shape and name by value, so it does not depend on this call's
        // locals.
        icons[k] = tb::UiSprite::Procedural(name, {1, 1}, {}, [shape, name](float ppu) {
            const int px = std::clamp(static_cast<int>(std::lround(ppu)), 16, 512);
            SdfPainter painter(px, px, 1.0f);
            painter.Shadow(shape, {0.02f, -0.05f}, 0.06f, Color(0, 0, 0, 0.25f));
            painter.Fill(shape, Color::white());
            return painter.Finish(name, Color(1, 1, 1, 0));
        });
    }
    return icons[k];
}

}  // namespace Game_16::MixerArt
