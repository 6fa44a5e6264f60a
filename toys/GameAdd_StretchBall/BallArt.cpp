/*
 * Makes the toy's textures, materials and sounds in code, from fixed seeds where chance is used,
 * so each call gives the same result. The texture builders compute a colour per pixel, set repeat
 * wrapping and apply the picture; felt and rail then pass it to SurfaceMaterial, while the ball's
 * skin is returned for RubberMaterial to wrap. Felt and rail draw their irregularity from
 * TileNoise, whose lattice the caller keeps between pixels. Nothing is cached here, so each call
 * builds a new object.
 */
#include "toys/GameAdd_StretchBall/BallArt.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Synth.h"
#include "platform/base/Rng.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/ToyMaterials.h"

namespace GameAdd_StretchBall {

namespace {

using tb::Color;

constexpr float kPi = 3.14159265f;

// The edges may come in falling order, which turns the ramp round: with edges 0.12 and 0.08, x =
// 0.08 gives 1 and x = 0.12 gives 0. They must differ, or the division is by zero.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Hashed lattice noise in [0, 1], repeating every `period` cells, smoothly interpolated.
float TileNoise(tb::Rng& seeded, std::vector<float>& lattice, int period, float x, float y) {
    // The first call fills the lattice and later ones only read it, so a lattice must stay with
    // one period. The order of first calls matters too: in FeltMaterial both lattices draw from
    // one generator, coarse before fine.
    if (lattice.empty()) {
        lattice.resize(static_cast<size_t>(period * period));
        for (float& v : lattice) v = seeded.Value();
    }
    auto at = [&](int i, int j) {
        // The second modulo brings negative cells into range: with period 8, -1 becomes 7.
        i = ((i % period) + period) % period;
        j = ((j % period) + period) % period;
        return lattice[static_cast<size_t>(j * period + i)];
    };
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const float fx = SmoothStep(0, 1, x - static_cast<float>(i)),
                fy = SmoothStep(0, 1, y - static_cast<float>(j));
    const float a = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
    const float b = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
    return a + (b - a) * fy;
}

}  // namespace

std::shared_ptr<tb::Texture2D> BallTexture(bool strained) {
    const int w = 256, h = 128;
    const Color coral = strained ? Color(1.00f, 0.66f, 0.60f) : Color(1.00f, 0.43f, 0.37f);
    const Color cream = strained ? Color(1.00f, 0.90f, 0.84f) : Color(1.00f, 0.94f, 0.83f);
    // Half a stripe's width as an arc on the ball (radians), and where the cap begins.
    const float halfStripe = strained ? 0.19f : 0.10f;
    const float capLatitude = (strained ? 62.0f : 70.0f) * tb::Mathf::Deg2Rad;
    const float buttonLatitude = (strained ? 82.0f : 84.5f) * tb::Mathf::Deg2Rad;
    const int stripes = 6;
    auto t = tb::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        // Rows run from pole to pole, sampled at their middles, so latitude stays just short of
        // ±90 degrees (about 89.3 in the last row).
        const float lat = (v - 0.5f) * kPi;
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float phase = u * static_cast<float>(stripes) - std::floor(u * static_cast<float>(stripes));
            // The angle to the nearest stripe's middle. With six stripes, u = 0.25 gives phase 0.5
            // and a gap of 0.52 radians, halfway between two stripes.
            const float lonGap = std::min(phase, 1.0f - phase) * (2.0f * kPi / static_cast<float>(stripes));
            // Circles of latitude shrink toward the poles, so the cosine keeps a stripe equally
            // wide on the ball instead of in the texture. At the bottom, where there is no cap, it
            // also makes the stripes run together.
            const float arc = lonGap * std::cos(lat);
            float stripe = SmoothStep(halfStripe + 0.02f, halfStripe - 0.02f, arc);
            // The stripes meet in a cream cap with a coral button in its middle.
            const float cap = SmoothStep(capLatitude - 0.03f, capLatitude + 0.03f, lat);
            const float button = SmoothStep(buttonLatitude - 0.02f, buttonLatitude + 0.02f, lat);
            // The cap is added with max so it swallows the stripes under it; the button is cut out
            // last, which brings coral back inside the cap.
            stripe = std::max(stripe, cap) * (1.0f - button);
            t->SetPixel(x, y, Color::Lerp(coral, cream, stripe));
        }
    }
    // A whole number of stripes puts the middle of one on the seam, so u = 0 and u = 1 match.
    t->SetWrap(tb::Texture::Wrap::Repeat);
    t->SetFilter(tb::Texture::Filter::Trilinear);
    t->Apply();
    return t;
}

std::shared_ptr<tb::Material> RubberMaterial(std::shared_ptr<tb::Texture> skin) {
    auto m = toykit::SurfaceMaterial(std::move(skin),
                                     {.glossiness = 0.80f, .specular = 0.55f, .rim = Color(1, 1, 1, 0.16f)});
    return m;
}

std::shared_ptr<tb::Material> FeltMaterial(float tiles) {
    const int size = 128;
    tb::Rng rng(5401);
    std::vector<float> coarse, fine;
    auto t = tb::Texture2D::Create(size, size);
    const Color felt(0.25f, 0.52f, 0.45f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Soft blotches of the weave, then loose fibres on top.
            const float blotch = TileNoise(rng, coarse, 8, fx / 16.0f, fy / 16.0f);
            // Each noise period equals the texture's size in cells (128 / 16 = 8 and 128 / 2 =
            // 64), so the felt tiles without a visible edge. Changing the size or a divisor means
            // changing the period with it.
            const float fibre = TileNoise(rng, fine, 64, fx / 2.0f, fy / 2.0f);
            // Brightness stays between 0.81 and 1.03, so no channel of the felt colour passes 1.
            const float k = 0.86f + 0.12f * blotch + 0.10f * (fibre - 0.5f);
            t->SetPixel(x, y, Color(felt.r * k, felt.g * k, felt.b * k, 1.0f));
        }
    }
    t->SetWrap(tb::Texture::Wrap::Repeat);
    t->SetFilter(tb::Texture::Filter::Trilinear);
    t->Apply();
    auto m = toykit::SurfaceMaterial(
        std::move(t), {.tiling = tb::Vector2(tiles, tiles), .glossiness = 0.05f, .specular = 0.02f});
    return m;
}

std::shared_ptr<tb::Material> RailMaterial() {
    const int w = 256, h = 32;
    tb::Rng rng(5402);
    std::vector<float> grain;
    auto t = tb::Texture2D::Create(w, h);
    const Color light(0.86f, 0.62f, 0.38f), dark(0.62f, 0.38f, 0.20f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rings of the grain run along the rail (u), wavering a little.
            const float fx = static_cast<float>(x) / static_cast<float>(w);
            // The 16 cells along the rail equal the period, so the grain meets itself where the
            // texture repeats lengthwise.
            const float wobble = TileNoise(rng, grain, 16, fx * 16.0f, static_cast<float>(y) / 8.0f);
            // Seven bands lie across the height, and the noise shifts them by up to 1.6 bands.
            const float ring =
                0.5f + 0.5f * std::sin((static_cast<float>(y) / h * 7.0f + wobble * 1.6f) * 2.0f * kPi);
            // Squaring narrows the dark bands, and the mix stays between 0.25 and 0.75, so neither
            // wood colour shows pure.
            t->SetPixel(x, y, Color::Lerp(light, dark, 0.25f + 0.5f * ring * ring));
        }
    }
    t->SetWrap(tb::Texture::Wrap::Repeat);
    t->SetFilter(tb::Texture::Filter::Trilinear);
    t->Apply();
    auto m = toykit::SurfaceMaterial(std::move(t),
                                     {.glossiness = 0.58f, .specular = 0.32f, .rim = Color(1, 1, 1, 0.08f)});
    return m;
}

std::shared_ptr<tb::AudioClip> RubberCreakLoop() {
    // Each squeak starts and ends at silence, so back to back they loop without a click.
    tb::Rng rng(5403);
    std::vector<float> samples;
    const int rate = 48000;
    for (int i = 0; i < 6; ++i) {
        auto squeak = tb::Synth::Squeak({.seed = 5410u + static_cast<uint32_t>(i),
                                         .pitch = rng.Range(0.5f, 0.68f),
                                         .size = 0.9f,
                                         .wetness = 0.05f,
                                         .seconds = rng.Range(0.28f, 0.42f)});
        const float gain = rng.Range(0.65f, 1.0f);
        for (float s : squeak->Samples()) samples.push_back(s * gain);
        // Growing the vector appends silence, from 960 to about 3360 zero samples, so the squeaks
        // don't follow one another evenly.
        samples.resize(samples.size() + static_cast<size_t>(rng.Range(0.02f, 0.07f) * rate), 0.0f);
    }
    return tb::Synth::Level("rubber.creak", std::move(samples), tb::Synth::SoundKind::Loop);
}

std::vector<std::shared_ptr<tb::AudioClip>> BumpClips() {
    return {
        tb::Synth::Thud(
            {.seed = 5421, .pitch = 1.25f, .hardness = 0.22f, .seconds = 0.25f, .name = "ball.bump.1"}),
        tb::Synth::Thud(
            {.seed = 5422, .pitch = 1.40f, .hardness = 0.28f, .seconds = 0.25f, .name = "ball.bump.2"}),
    };
}

}  // namespace GameAdd_StretchBall
