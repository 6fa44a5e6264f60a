#include "toys/Game_Piano/KeySprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace Game_Piano::KeySprites {

namespace {

using tb::Color;
using tb::Vector2;
namespace Sdf = tb::Sdf;

int Pixels(float units, float ppu) {
    return std::max(4, static_cast<int>(std::lround(units * ppu)));
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// A key hanging from the keyboard's back rail: square at the top, rounded at the front (the
// bottom), its face a soft gradient; pressed, the face is shorter and darker (it has gone down),
// with the rail's shadow over its top.
struct Look {
    Color top, bottom, edge, lip;
    float radius;
};

std::shared_ptr<tb::UiSprite> Make(const std::string& name, Vector2 size, const Look& look, bool pressed) {
    return tb::UiSprite::Procedural(name, size, {}, [=](float ppu) {
        const float w = size.x, h = size.y;
        tb::SdfPainter painter(Pixels(w, ppu), Pixels(h, ppu), w * 0.5f);
        const Vector2 half(w * 0.5f - 2.0f, h * 0.5f - 1.0f);
        // Square at the top: the rounded box reaches past it and is cut by a plane.
        auto body = [=](Vector2 p) {
            const float box =
                Sdf::RoundBox(p - Vector2(0.0f, look.radius), {half.x, half.y + look.radius}, look.radius);
            return std::max(box, p.y - half.y);
        };
        painter.Fill(body, look.edge);
        const float lip = pressed ? 0.02f * h : 0.055f * h;
        auto face = [=](Vector2 p) { return body(p - Vector2(0.0f, lip)) + 3.0f; };
        painter.FillShaded(face, [=](Vector2 p) {
            const float t = (p.y + half.y) / (2.0f * half.y);
            Color c = Mix(look.bottom, look.top, t);
            // The back rail's shadow falls further onto a key that has gone down.
            const float shade =
                pressed ? std::clamp((p.y - (half.y - 0.16f * h)) / (0.16f * h), 0.0f, 1.0f) : 0.0f;
            return Mix(c, Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.72f, c.a), shade);
        });
        painter.Fill([=](Vector2 p) { return std::max(body(p), p.y + half.y - lip); }, look.lip);
        return painter.Finish(name);
    });
}

}  // namespace

std::shared_ptr<tb::UiSprite> White(bool pressed) {
    static std::map<bool, std::shared_ptr<tb::UiSprite>> cache;
    auto& s = cache[pressed];
    if (!s) {
        const Look up{Color(1.0f, 0.99f, 0.95f), Color(0.95f, 0.92f, 0.85f), Color(0.62f, 0.6f, 0.58f),
                      Color(0.84f, 0.8f, 0.72f), 16.0f};
        // Pressed, a key takes a soft sky tint, so the player sees which keys are down.
        const Look down{Color(0.74f, 0.85f, 1.0f), Color(0.62f, 0.77f, 0.98f), Color(0.42f, 0.5f, 0.62f),
                        Color(0.52f, 0.64f, 0.82f), 16.0f};
        s = Make(pressed ? "piano key ivory pressed" : "piano key ivory", kWhiteSize, pressed ? down : up,
                 pressed);
    }
    return s;
}

std::shared_ptr<tb::UiSprite> Black(bool pressed) {
    static std::map<bool, std::shared_ptr<tb::UiSprite>> cache;
    auto& s = cache[pressed];
    if (!s) {
        const Look up{Color(0.2f, 0.2f, 0.24f), Color(0.06f, 0.06f, 0.08f), Color(0.02f, 0.02f, 0.03f),
                      Color(0.34f, 0.34f, 0.4f), 10.0f};
        const Look down{Color(0.2f, 0.3f, 0.56f), Color(0.1f, 0.14f, 0.3f), Color(0.01f, 0.01f, 0.02f),
                        Color(0.26f, 0.34f, 0.56f), 10.0f};
        s = Make(pressed ? "piano key ebony pressed" : "piano key ebony", kBlackSize, pressed ? down : up,
                 pressed);
    }
    return s;
}

}  // namespace Game_Piano::KeySprites
