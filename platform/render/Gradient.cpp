/*
 * Sorts colour and alpha keys by time once, at construction, then samples the two lists separately
 * and joins the results. Sampling relies on that order.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace tb {

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
    // Stable, so keys sharing a time keep their given order, which decides the sides of a hard
    // step.
    std::stable_sort(colors_.begin(), colors_.end(),
                     [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(),
                     [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

Gradient Gradient::Between(Color a, Color b) {
    return Gradient({{0, a}, {1, b}}, {{0, a.a}, {1, b.a}});
}

namespace {
template <class Key, class Get, class T>
T Sample(const std::vector<Key>& keys, float t, Get get, T fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        if (t <= keys[i + 1].time) {
            const float span = keys[i + 1].time - keys[i].time;
            const float f = span > 0 ? (t - keys[i].time) / span : 1.0f;
            return get(keys[i]) + (get(keys[i + 1]) - get(keys[i])) * f;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        colors_, time, [](const ColorKey& k) { return k.color; }, Color::white());
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(
        alphas_, time, [](const AlphaKey& k) { return k.alpha; }, 1.0f);
    return c;
}

}  // namespace tb
