/*
 * Draws rounded bars from a signed distance shape and keeps each finished sprite in a map for the
 * program's run, so a repeated request shares it.
 */
#include "shell/common/ShellSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace ShellSprites {

std::shared_ptr<tb::UiSprite> Bar(tb::Vector2 size, float radius) {
    static std::map<std::tuple<int, int, int>, std::shared_ptr<tb::UiSprite>> cache;
    const auto key =
        std::make_tuple(static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(radius));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto sprite = tb::UiSprite::Procedural("bar", size, {}, [=](float ppu) {
        // At least 4 pixels each way: a side of 1.5 units at 2 pixels per unit would be 3, and
        // becomes 4.
        const int w = std::max(4, static_cast<int>(std::lround(size.x * ppu)));
        const int h = std::max(4, static_cast<int>(std::lround(size.y * ppu)));
        tb::SdfPainter painter(w, h, size.x * 0.5f);
        const tb::Vector2 half(size.x * 0.5f - 0.5f, size.y * 0.5f - 0.5f);
        // The radius can't exceed half the shorter side: 200 x 24 with radius 20 gives 11.5.
        const float r = std::min(radius, std::min(half.x, half.y));
        painter.Fill([=](tb::Vector2 p) { return tb::Sdf::RoundBox(p, half, r); }, tb::Color::white());
        return painter.Finish("bar");
    });
    cache.emplace(key, sprite);
    return sprite;
}

}  // namespace ShellSprites
