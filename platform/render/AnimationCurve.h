#pragma once

#include <vector>

namespace tb {

// A float over time through keys. Smooth curves pass through every key with automatic tangents
// (no overshoot at the ends); linear ones join the keys with straight lines. Before the first key
// and after the last the curve holds the end values.
class AnimationCurve {
public:
    struct Key {
        float time;
        float value;
    };
    enum class Interpolation { Linear, Smooth };

    AnimationCurve() = default;
    AnimationCurve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Smooth);

    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}}); }
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) {
        return AnimationCurve({{t0, v0}, {t1, v1}}, Interpolation::Linear);
    }
    // Flat at both ends: eases in and out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1) {
        return AnimationCurve({{t0, v0}, {t1, v1}}, Interpolation::Smooth);
    }

    // An empty curve reads 0.
    float Evaluate(float time) const;
    void AddKey(float time, float value);
    const std::vector<Key>& Keys() const { return keys_; }
    Interpolation GetInterpolation() const { return interpolation_; }
    float Duration() const { return keys_.empty() ? 0.0f : keys_.back().time - keys_.front().time; }

private:
    std::vector<Key> keys_;
    Interpolation interpolation_ = Interpolation::Smooth;
};

}  // namespace tb
