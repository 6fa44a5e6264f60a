#include <gtest/gtest.h>

#include "toys/kit/tile/TileArt.h"

namespace toykit::TileArt {
namespace {

// The silhouette must hold the whole of what LippedBody paints: the rim below and the raised top.
TEST(TileArt, ALippedSilhouetteCoversTheRimAndTheRaisedBody) {
    const auto disc = [](tb::Vector2 p) { return tb::Sdf::Circle(p, 0.5f); };
    const float lip = 0.1f;
    EXPECT_LT(LippedSilhouette(disc, lip, {0.0f, -0.49f}), 0.0f) << "the rim's bottom";
    EXPECT_LT(LippedSilhouette(disc, lip, {0.0f, 0.59f}), 0.0f) << "the raised top";
    EXPECT_GT(LippedSilhouette(disc, lip, {0.0f, 0.61f}), 0.0f);
    EXPECT_GT(LippedSilhouette(disc, lip, {0.0f, -0.51f}), 0.0f);
}

}  // namespace
}  // namespace toykit::TileArt
