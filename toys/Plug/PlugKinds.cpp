/*
 * Defines the plug kinds as data: an outline, pins and a seat type for each, from which both plug
 * and socket are built. The list is made on the first call and shared from then on.
 */
#include "toys/Plug/PlugKinds.h"

#include <cmath>

#include "toys/kit/ToyPalette.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/PopOutlines.h"

namespace Plug {

namespace {

using tb::Vector2;
namespace Palette = toykit::ToyPalette;
namespace Outline2D = toykit::Outline2D;

constexpr float kSpacing = 0.008f;

// Brings a shape `across` units wide to `width` metres: the star's 34 units become 0.27, a factor
// of about 0.0079. Resampling comes after scaling because kSpacing is in metres.
std::vector<Vector2> Scaled(std::vector<Vector2> loop, float across, float width) {
    const float k = width / across;
    for (Vector2& p : loop) p = p * k;
    return Outline2D::Resample(loop, kSpacing);
}

std::vector<PlugKind> MakeKinds() {
    std::vector<PlugKind> kinds;
    // A round pin's second size value stays 0, as only the first is read, as its radius.
    kinds.push_back({"Round",
                     Palette::Blue,
                     Outline2D::Polar([](float) { return 0.105f; }, kSpacing),
                     {{{-0.045f, 0.0f}, {0.02f, 0.0f}, true}, {{0.045f, 0.0f}, {0.02f, 0.0f}, true}}});
    kinds.push_back({"Square",
                     Palette::Green,
                     Outline2D::RoundedRect({0.1f, 0.1f}, 0.035f, kSpacing),
                     {{{-0.045f, 0.028f}, {0.018f, 0.042f}, false},
                      {{0.045f, 0.028f}, {0.018f, 0.042f}, false},
                      {{0.0f, -0.045f}, {0.042f, 0.018f}, false}},
                     1});
    kinds.push_back({"Star",
                     Palette::Yellow,
                     Scaled(toykit::PopOutlines::Star(), 34.0f, 0.27f),
                     {{{0.0f, 0.0f}, {0.028f, 0.0f}, true}}});
    kinds.push_back({"Heart",
                     Palette::Pink,
                     Scaled(toykit::PopOutlines::Heart(), 36.0f, 0.25f),
                     {{{-0.04f, 0.02f}, {0.017f, 0.0f}, true}, {{0.04f, 0.02f}, {0.017f, 0.0f}, true}}});
    kinds.push_back({"Slot",
                     Palette::Purple,
                     Outline2D::RoundedRect({0.13f, 0.072f}, 0.07f, kSpacing),
                     {{{0.0f, 0.0f}, {0.13f, 0.024f}, false}}});
    return kinds;
}

}  // namespace

std::span<const PlugKind> PlugKinds() {
    // The static vector outlives every caller and is not changed after it is built, so the
    // returned span stays valid.
    static const std::vector<PlugKind> kinds = MakeKinds();
    return kinds;
}

}  // namespace Plug
