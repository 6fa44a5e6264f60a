/*
 * Keeps keys sorted by time, whichever way they arrive, so evaluation can find the surrounding
 * pair by binary search and blend between them.
 */
#include "platform/render/AnimationCurve.h"

#include <algorithm>

namespace tb {

AnimationCurve::AnimationCurve(std::vector<Key> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    // Stable, so keys with equal times keep the order they were given in.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(float time, float value) {
    auto it =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys_.insert(it, {time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The end checks above leave `time` strictly inside the keys, so both `i` and `i + 1` exist.
    // With keys at 0, 1, 1, 2, time 1 gives i = 2: the later duplicate wins.
    auto hi =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const size_t i = static_cast<size_t>(hi - keys_.begin()) - 1;
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (time - a.time) / span;
    if (interpolation_ == Interpolation::Linear) return a.value + (b.value - a.value) * t;
    // Hermite with Catmull-Rom slopes, flat at the first and last key.
    auto slope = [&](size_t k) {
        if (k == 0 || k + 1 >= keys_.size()) return 0.0f;
        const float dt = keys_[k + 1].time - keys_[k - 1].time;
        return dt > 0.0f ? (keys_[k + 1].value - keys_[k - 1].value) / dt : 0.0f;
    };
    // Slopes are per unit of time, while `t` runs 0 to 1, hence the scaling by `span`. With keys
    // (0,0) and (1,1) both are 0, and t = 0.25 gives 0.15625.
    const float m0 = slope(i) * span, m1 = slope(i + 1) * span;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * m1;
}

}  // namespace tb
