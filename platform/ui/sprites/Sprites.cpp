/*
 * Hands out shared UI sprites, each made on first request and then kept in a static map inside the
 * function that serves it. A sprite stores a paint callback rather than pixels: given a density,
 * the callback works out the pixel size, runs the painter or an icon routine and returns a bitmap.
 * Panels and shadows are keyed by their rounded-down measurements and carry borders for slicing,
 * while icons, faces and the star go through one common helper as one-unit squares.
 */
#include "platform/ui/sprites/Sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/math/Mathf.h"
#include "platform/ui/sprites/IconShapes.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace tb::Sprites {

namespace {

// The floor of 4 pixels keeps a bitmap usable at very low densities; 64 units at 0.5 pixels per
// unit give 32.
int PixelsFor(float units, float ppu) {
    return std::max(4, static_cast<int>(std::lround(units * ppu)));
}

}  // namespace

std::shared_ptr<UiSprite> RoundedPanel(float radius, float lip) {
    static std::map<std::pair<int, int>, std::shared_ptr<UiSprite>> cache;
    // Clamping comes before the key is built, so out-of-range requests share the entry of the
    // nearest limit.
    radius = std::clamp(radius, 1.0f, 400.0f);
    lip = std::clamp(lip, 0.0f, radius);
    // Keys count whole quarter units: radii 30.1 and 30.2 both become 120, and whichever comes
    // first sets the geometry for both.
    const auto key = std::make_pair(static_cast<int>(radius * 4), static_cast<int>(lip * 4));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // One unit of empty margin for the antialiased edge, two units of centre to stretch.
    const float w = 2 * radius + 4;
    const float h = 2 * radius + 4 + lip;
    // The second entry also takes the lip, which keeps the rim out of the stretched centre.
    const Vector4 border(radius + 1, radius + 1 + lip, radius + 1, radius + 1);
    // Captured by value, because the callback can run after this function has returned.
    auto sprite = UiSprite::Procedural("panel", {w, h}, border, [=](float ppu) {
        SdfPainter painter(PixelsFor(w, ppu), PixelsFor(h, ppu), w * 0.5f);
        const Vector2 half(w * 0.5f - 1, h * 0.5f - 1);
        // The rim is painted first at full height and the body then covers all but its bottom.
        // With a half height of 40 and a lip of 8, the body has half height 36 and centre +4, so
        // it spans -32 to 40.
        if (lip > 0) {
            painter.Fill([=](Vector2 p) { return Sdf::RoundBox(p, half, radius); },
                         Color(0.80f, 0.80f, 0.82f));
        }
        const Vector2 bodyHalf(half.x, half.y - lip * 0.5f);
        const Vector2 bodyCentre(0, lip * 0.5f);
        painter.Fill([=](Vector2 p) { return Sdf::RoundBox(p - bodyCentre, bodyHalf, radius); },
                     Color::white());
        return painter.Finish("panel");
    });
    cache.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<UiSprite> PanelShadow(float radius, float blur) {
    static std::map<std::pair<int, int>, std::shared_ptr<UiSprite>> cache;
    radius = std::clamp(radius, 1.0f, 400.0f);
    blur = std::clamp(blur, 0.5f, 200.0f);
    const auto key = std::make_pair(static_cast<int>(radius * 4), static_cast<int>(blur * 4));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // The fade ends about one blur outside the shape, so two blurs of margin leave clear pixels at
    // the border. Radius 20 with blur 10 gives a width of 84 and a shape of half size 21.
    const float margin = 2 * blur;
    const float w = 2 * (radius + margin) + 4;
    const Vector4 border(radius + margin + 1, radius + margin + 1, radius + margin + 1, radius + margin + 1);
    auto sprite = UiSprite::Procedural("shadow", {w, w}, border, [=](float ppu) {
        // Shadows are soft by nature: a quarter of the density is plenty and four times cheaper.
        const float density = std::max(ppu * 0.5f, 0.5f);
        SdfPainter painter(PixelsFor(w, density), PixelsFor(w, density), w * 0.5f);
        const Vector2 half(w * 0.5f - margin - 1, w * 0.5f - margin - 1);
        painter.Shadow([=](Vector2 p) { return Sdf::RoundBox(p, half, radius); }, Vector2::zero(), blur,
                       Color::black());
        // Black bleed matches the shadow, so filtering does not lighten its faint edge.
        return painter.Finish("shadow", Color::black());
    });
    cache.emplace(key, sprite);
    return sprite;
}

}  // namespace tb::Sprites

namespace tb::Sprites {

namespace {
// The sprite is one unit square, so the density is also the pixel size, with a minimum of 8. The
// callback keeps its own copy of `paint`, which must therefore not capture references to the
// caller's locals.
template <class Key, class Paint>
std::shared_ptr<UiSprite> Cached(std::map<Key, std::shared_ptr<UiSprite>>& cache, Key key, std::string name,
                                 Paint paint) {
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto sprite = UiSprite::Procedural(std::move(name), {1, 1}, {}, [paint](float ppu) {
        return paint(std::max(8, static_cast<int>(std::lround(ppu))));
    });
    cache.emplace(key, sprite);
    return sprite;
}
}  // namespace

// The order must match the Icon enum, since the value is used as the index. Values past the end
// give "icon".
std::string_view IconName(Icon icon) {
    static constexpr std::string_view names[] = {
        "circle",        "ring",       "star",  "lock",  "speaker on", "speaker off", "vibration on",
        "vibration off", "gear",       "home",  "play",  "retry",      "arrow left",  "arrow right",
        "arrow up",      "arrow down", "check", "close", "pause"};
    const auto i = static_cast<size_t>(icon);
    return i < std::size(names) ? names[i] : std::string_view("icon");
}

std::shared_ptr<UiSprite> Get(Icon icon) {
    static std::map<Icon, std::shared_ptr<UiSprite>> cache;
    return Cached(cache, icon, std::string(IconName(icon)),
                  [icon](int px) { return IconShapes::PaintIcon(icon, px); });
}

std::shared_ptr<UiSprite> GetFace(Face face) {
    static std::map<Face, std::shared_ptr<UiSprite>> cache;
    return Cached(cache, face, "face", [face](int px) { return IconShapes::PaintFace(face, px); });
}

std::shared_ptr<UiSprite> FaceForCalm(float calm) {
    // Six equal bands: 0.5 gives 3, Neutral. Exactly 1 would give 6, so the clamp brings it back
    // to 5.
    const int i = std::clamp(static_cast<int>(std::floor(Mathf::Clamp01(calm) * 6.0f)), 0, 5);
    return GetFace(static_cast<Face>(i));
}

std::shared_ptr<UiSprite> GoldStar() {
    static std::map<int, std::shared_ptr<UiSprite>> cache;
    return Cached(cache, 0, "gold star", [](int px) { return IconShapes::PaintGoldStar(px); });
}

}  // namespace tb::Sprites
