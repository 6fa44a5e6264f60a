/*
 * Builds the gallery scene anew for each test, lets it run for half a second, and then drives it
 * as a player would, with clicks on the bar and a drag on a board. The fixture's harness runs the
 * scene, and the tour component found in it supplies the page positions that the main camera's
 * place is compared with.
 */
#include <gtest/gtest.h>

#include "app/demos/gallery/GalleryPages.h"
#include "app/demos/gallery/KitGallery.h"
#include "app/demos/gallery/KitGalleryTour.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PaintableTexture.h"
#include "toys/kit/PaintSurface.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace tamblo {
namespace {

class KitGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture lasts only as long as SetUp, so the counts cover the load and the first half
        // second, not what a test does later.
        tb::ScopedLogCapture log;
        gallery.Load("kit-gallery", BuildKitGallery);
        gallery.StepSeconds(0.5f);
        // A piece that cannot be made (an outline that crosses, a texture refused) says so.
        EXPECT_EQ(log.Count(tb::LogLevel::Warning), 0u);
        EXPECT_EQ(log.Count(tb::LogLevel::Error), 0u);
        tour = tb::FindObject("KitGallery")->GetComponent<gallery::KitGalleryTour>();
    }
    float CameraX() const { return tb::Camera::Main()->GetTransform().Position().x; }

    toykit::ToySceneHarness gallery{{.managers = false}};
    // Borrowed from the loaded scene, so it is set only after Load.
    gallery::KitGalleryTour* tour = nullptr;
};

TEST_F(KitGalleryTest, EveryPageIsBuiltAndTheBarWalksThroughThem) {
    const std::vector<GalleryPage>& pages = GalleryPages();
    // Fatal, because the checks below index pageX by page number.
    ASSERT_EQ(tour->pageX.size(), pages.size());
    for (const GalleryPage& page : pages) {
        const tb::SceneObject* root = tb::FindObject(std::string("Page_") + page.title);
        ASSERT_NE(root, nullptr) << page.title;
        // The shelf pages hang their props on their roots (the effects stand in the world).
        if (page.build != gallery::BuildEffectsPage) {
            EXPECT_GT(root->GetTransform().ChildCount(), 3) << page.title;
        }
    }
    EXPECT_NEAR(CameraX(), tour->pageX[0], 1e-4f);
    ASSERT_TRUE(gallery.Click("KitGalleryUi/Bar/Next"));
    gallery.StepSeconds(1.0f);
    EXPECT_EQ(tour->Page(), 1);
    EXPECT_NEAR(CameraX(), tour->pageX[1], 1e-3f);
    // From page 1 the first click returns to page 0 and the second wraps round to the last, which
    // would be page 5 of 6.
    ASSERT_TRUE(gallery.Click("KitGalleryUi/Bar/Previous"));
    ASSERT_TRUE(gallery.Click("KitGalleryUi/Bar/Previous"));
    gallery.StepSeconds(1.0f);
    EXPECT_EQ(tour->Page(), static_cast<int>(pages.size()) - 1) << "round from the first to the last";
    EXPECT_NEAR(CameraX(), tour->pageX.back(), 1e-3f);
}

TEST_F(KitGalleryTest, ADragOnThePaintingPagesBoardPaintsIt) {
    // The painting page is taken to be the last one; a page added after it would leave the camera
    // elsewhere when the drag starts.
    tour->GoTo(static_cast<int>(tour->pageX.size()) - 1);
    gallery.StepSeconds(1.0f);
    tb::SceneObject* board = tb::FindObject("Page_Painting/Board");
    ASSERT_NE(board, nullptr);
    const auto& canvas = board->GetComponent<toykit::PaintSurface>()->canvas;
    // A copy, so the stroke cannot change what it is compared with.
    const std::vector<uint8_t> before = canvas->GetTexture()->PixelBytes();
    const tb::Vector3 middle = board->GetTransform().Position() + tb::Vector3(0, 0, -0.1f);
    gallery.Drag(gallery.ScreenPointOf(middle + tb::Vector3(-1, 0, 0)),
                 gallery.ScreenPointOf(middle + tb::Vector3(1, 0.3f, 0)), 4);
    EXPECT_NE(canvas->GetTexture()->PixelBytes(), before);
}

}  // namespace
}  // namespace tamblo
