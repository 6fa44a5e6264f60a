#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace tb {

// A colour over [0, 1]: colour keys and alpha keys, each blended linearly and held beyond the ends.
class Gradient {
public:
    struct ColorKey {
        float time;
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    // From a to b, colour and alpha.
    static Gradient Between(Color a, Color b);

    // No keys reads opaque white.
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace tb
