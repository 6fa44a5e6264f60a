/*
 * Builds a small noise texture in code and hands it out by path. Load compares the path with the
 * one it knows and, the first time, has MakeDitheringTexture run HighPassChannel for red, green
 * and blue and pack the results as RGBA bytes. The three runs draw in turn from one generator,
 * which is how a single seed gives three different channels.
 */
#include "toys/GameAdd_Fluid/FluidResources.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Rng.h"
#include "platform/render/Texture2D.h"

namespace GameAdd_Fluid {

namespace {

// White noise minus its blurred self leaves the high frequencies; ranking the result spreads
// the values evenly, which is what a dither needs.
std::vector<uint8_t> HighPassChannel(int size, tb::Rng& rng) {
    const size_t n = static_cast<size_t>(size) * size;
    std::vector<float> white(n), blurred(n);
    for (float& v : white) v = rng.Value();
    // Wraps at the edges so the noise tiles: with size 64, x = -1 reads column 63 and x = 64 reads
    // column 0.
    auto at = [&](const std::vector<float>& f, int x, int y) {
        x = (x + size) % size;
        y = (y + size) % size;
        return f[static_cast<size_t>(y) * size + x];
    };
    const float w[3] = {0.25f, 0.5f, 0.25f};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float sum = 0;
            for (int j = -1; j <= 1; ++j) {
                for (int i = -1; i <= 1; ++i) sum += w[i + 1] * w[j + 1] * at(white, x + i, y + j);
            }
            blurred[static_cast<size_t>(y) * size + x] = sum;
        }
    }
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return white[a] - blurred[a] < white[b] - blurred[b]; });
    std::vector<uint8_t> out(n);
    // The rank, not the size of the difference, sets the byte: at size 64 there are 4096 texels,
    // so ranks 0 to 15 give 0 and rank 4095 gives 255, 16 texels per value.
    for (size_t rank = 0; rank < n; ++rank) out[order[rank]] = static_cast<uint8_t>(rank * 256 / n);
    return out;
}

}  // namespace

std::shared_ptr<tb::Texture2D> FluidResources::MakeDitheringTexture(int size, unsigned seed) {
    size = std::max(size, 2);
    tb::Rng rng(seed);
    const std::vector<uint8_t> r = HighPassChannel(size, rng);
    const std::vector<uint8_t> g = HighPassChannel(size, rng);
    const std::vector<uint8_t> b = HighPassChannel(size, rng);
    std::vector<uint8_t> bytes(r.size() * 4);
    for (size_t i = 0; i < r.size(); ++i) {
        bytes[i * 4] = r[i];
        bytes[i * 4 + 1] = g[i];
        bytes[i * 4 + 2] = b[i];
        bytes[i * 4 + 3] = 255;
    }
    auto texture = tb::Texture2D::Create(size, size);
    texture->SetPixelData(bytes);
    // Point keeps neighbouring texels from being averaged, and Repeat matches the wrapped blur.
    texture->SetFilter(tb::Texture::Filter::Point);
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->Apply();
    return texture;
}

std::shared_ptr<tb::Texture2D> FluidResources::Load(std::string_view path) {
    if (path == kDitheringTexture) {
        static const std::shared_ptr<tb::Texture2D> dithering = MakeDitheringTexture(kDitheringSize, 0x5eedu);
        return dithering;
    }
    tb::LogWarning("FluidResources: no texture at '", path, "'");
    return nullptr;
}

}  // namespace GameAdd_Fluid
