/*
 * Lays the gallery's pages out in a row along +X and gives them one camera that slides from page
 * to page. The page table drives it all: BuildKitGallery sets the stage up for the first entry,
 * then makes a root for each entry, lets the entry's function fill it, and copies position, title
 * and field of view into the tour component. The bar's two buttons call back into that component,
 * which moves the camera and writes the title.
 */
#include "app/demos/gallery/KitGallery.h"

#include "app/demos/gallery/GalleryPages.h"
#include "app/demos/gallery/GalleryStage.h"
#include "app/demos/gallery/KitGalleryTour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/ui/ToyUi.h"

namespace tamblo {

namespace {

// Pages stand this far apart: one never shows at the edge of the next.
constexpr float kPageSpacing = 7.0f;

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference and the
// title pointers taken from it stay valid. An entry without a third value keeps the 34 degree
// default of GalleryPage.
const std::vector<GalleryPage>& GalleryPages() {
    static const std::vector<GalleryPage> pages = {
        {"Modelling", gallery::BuildModellingPage},
        {"Pictures", gallery::BuildPicturesPage},
        {"Text in the world", gallery::BuildTextPage},
        {"Painting", gallery::BuildPaintingPage},
        // Lines, particles, hinges and the kit's sounds, on a wider stage of their own.
        {"Effects, joints, sounds", gallery::BuildEffectsPage, 46.0f},
    };
    return pages;
}

void BuildKitGallery(tb::Scene&) {
    toykit::ToyStageOptions stage;
    // The tour opens on page 0, so starting at that page's field of view spares a zoom as the
    // scene appears.
    stage.fieldOfView = GalleryPages().front().fieldOfView;
    // A little above the top shelf, so every shelf shows its top.
    stage.cameraPosition = {0.0f, 4.6f, -13.5f};
    stage.lookAt = {0.0f, gallery::kLookAtHeight, 0.0f};
    tb::Camera* camera = toykit::BuildToyStage(stage);
    // Contact shadows set the props on their shelves.
    if (tb::SceneObject* sun = tb::FindObject("Sun")) {
        auto* light = sun->GetComponent<tb::Light>();
        light->SetShadows(true);
        light->SetShadowStrength(0.5f);
    }
    // The backdrop travels with the camera from page to page.
    if (tb::SceneObject* backdrop = tb::FindObject("Backdrop"))
        backdrop->GetTransform().SetParent(&camera->GetTransform(), true);

    // Made before the pages so that the loop can fill its lists. GoTo returns at once while pageX
    // is empty, so they must be filled before Start runs.
    auto* tour = tb::SceneObject::Create("KitGallery")->AddComponent<gallery::KitGalleryTour>();
    tour->camera = camera;
    const std::vector<GalleryPage>& pages = GalleryPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        // With a spacing of 7, the five pages stand at x = 0, 7, 14, 21 and 28.
        const float x = kPageSpacing * static_cast<float>(i);
        tb::SceneObject* page = tb::SceneObject::Create(std::string("Page_") + pages[i].title);
        page->GetTransform().SetPosition({x, 0.0f, 0.0f});
        // The root is moved before the builder gets it, so a builder that reads its world position
        // sees the final one.
        pages[i].build(page->GetTransform());
        // The three lists run in parallel: index i means the same page in each, and GoTo reads
        // them by page number.
        tour->pageX.push_back(x);
        tour->pageTitles.push_back(pages[i].title);
        tour->pageFieldOfView.push_back(pages[i].fieldOfView);
    }

    // The page bar: the arrows, and the page's name between them.
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("KitGalleryUi", 10);
    tb::RectTransform* bar = toykit::ToyUi::Tray("Bar", &canvas->GetTransform(), 30.0f, 140.0f);
    tb::Button* previous =
        toykit::ToyUi::PictureButton("Previous", bar, {-400, 0}, 104, toykit::ToyPalette::Lilac,
                                     tb::Sprites::Get(tb::Icon::ArrowLeft), toykit::ToyPalette::Ink);
    tb::Button* next =
        toykit::ToyUi::PictureButton("Next", bar, {400, 0}, 104, toykit::ToyPalette::Lilac,
                                     tb::Sprites::Get(tb::Icon::ArrowRight), toykit::ToyPalette::Ink);
    // The listeners hold a Ref and test it at each press, so a press with no tour behind it does
    // nothing.
    tb::Ref<gallery::KitGalleryTour> ref(tour);
    previous->onClick.AddPersistentListener(tour, [ref] {
        if (ref) ref->Previous();
    });
    next->onClick.AddPersistentListener(tour, [ref] {
        if (ref) ref->Next();
    });
    tb::RectTransform* label =
        toykit::ToyUi::Rect("Title", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {660, 100});
    auto* text = label->Owner().AddComponent<tb::Text>();
    text->SetHorizontalOverflow(tb::Text::HorizontalOverflow::Overflow);
    // Titles differ much in length, from "Text in the world" to "Effects, joints, sounds" with the
    // page count in front, so the size may shrink from 44 down to 28.
    text->SetBestFit(true, 28, 44);
    text->SetFontStyle(tb::Text::FontStyle::Bold);
    text->SetColor(toykit::ToyPalette::Ink);
    // No text is set here: GoTo writes the count and the name once the tour holds this label.
    tour->title = text;
}

}  // namespace tamblo
