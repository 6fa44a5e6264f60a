#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "platform/ui/Bitmap.h"

// What a tile picture covers of its bitmap, for tests of the pictures and of their frame.
struct PictureCoverage {
    double opaque = 0;  // share of pixels at least half covered
    int edgeAlpha = 0;  // the most alpha on the bitmap's outermost ring of pixels
    int hues = 0;       // distinct coarse hues among the well-saturated opaque pixels

    static PictureCoverage Of(const tb::Bitmap& bitmap) {
        PictureCoverage c;
        std::set<int> hues;
        const int w = bitmap.Width(), h = bitmap.Height();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint8_t* px = bitmap.Pixel(x, y);
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                    c.edgeAlpha = std::max(c.edgeAlpha, int(px[3]));
                if (px[3] < 128) continue;
                c.opaque += 1;
                const int hi = std::max({px[0], px[1], px[2]}), lo = std::min({px[0], px[1], px[2]});
                if (hi - lo < 90) continue;
                // Twelve hue sectors are enough to tell a red dome from a yellow one.
                const float r = px[0], g = px[1], b = px[2];
                const float hue = std::atan2(1.7320508f * (g - b), 2 * r - g - b);
                hues.insert(static_cast<int>(std::floor((hue + 3.1415927f) / 6.2831853f * 12.0f)) % 12);
            }
        }
        c.opaque /= double(w) * h;
        c.hues = static_cast<int>(hues.size());
        return c;
    }
};
