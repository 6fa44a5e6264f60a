// What every toy of the catalogue must bring through its manifest, checked for each toy the
// catalogue lists, so a new toy is held to it by its line alone.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/SceneTable.h"
#include "shell/home/ToyIcons.h"
#include "shell/testing/PictureCoverage.h"

namespace tamblo {
namespace {

TEST(Catalogue, EveryToyNamesItsSceneTitleBuilderAndPicture) {
    std::set<std::string_view> scenes, titles;
    for (const toykit::ToyManifest* toy : Catalogue()) {
        ASSERT_NE(toy, nullptr);
        const std::string name(toy->scene);
        EXPECT_FALSE(toy->scene.empty());
        EXPECT_TRUE(scenes.insert(toy->scene).second) << name << " is listed twice";
        EXPECT_TRUE(titles.insert(toy->title).second) << name << ": two tiles read \"" << toy->title << "\"";
        EXPECT_FALSE(toy->title.empty()) << name;
        EXPECT_NE(toy->build, nullptr) << name;
        EXPECT_TRUE(toy->tile.Drawable()) << name << " has no tile picture of its own";
    }
}

TEST(Catalogue, EveryTilePictureFillsItsSquareInItsOwnColoursAndIsItsOwn) {
    std::set<std::string> names, pictures;
    for (const toykit::ToyManifest* toy : Catalogue()) {
        const std::string name(toy->scene);
        const PictureCoverage small = PictureCoverage::Of(*ToyIcons::Paint(toy->tile, 40));
        const PictureCoverage large = PictureCoverage::Of(*ToyIcons::Paint(toy->tile, 240));
        EXPECT_GT(large.opaque, 0.3) << name << "'s picture is a speck";
        EXPECT_EQ(large.edgeAlpha, 0) << name << "'s picture is cut off at the bitmap's edge";
        EXPECT_EQ(small.edgeAlpha, 0) << name;
        EXPECT_NEAR(small.opaque, large.opaque, 0.04) << name << " is drawn in pixels, not drawing units";
        EXPECT_GE(large.hues, 2) << name << "'s picture mixes fewer than two colours";
        // Pictures share a sprite by name: two toys of one name would show one picture.
        EXPECT_TRUE(names.insert(std::string(toy->tile.name)).second) << name << ": " << toy->tile.name;
        auto bitmap = ToyIcons::Paint(toy->tile, 64);
        const auto* bytes = reinterpret_cast<const char*>(bitmap->Pixels());
        EXPECT_TRUE(pictures.insert(std::string(bytes, size_t(64) * 64 * 4)).second)
            << name << " repeats another toy's picture";
    }
    const std::string star(ToyIcons::Fallback().name);
    EXPECT_FALSE(names.count(star)) << "a toy's picture is named like the fallback";
}

}  // namespace
}  // namespace tamblo
