/*
 * Builds the loading overlay's object tree: a transparent full-screen blocker with two looks under
 * it, one with the logo and a progress bar, the other with a card and hopping dots. The builders
 * hand the manager the root, both looks, the percentage label and the bar, which its load routines
 * later switch and fill. The root is left inactive, so nothing shows until a load turns it on.
 */
#include "shell/loading/LoadingOverlay.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/common/ShellPalette.h"
#include "shell/common/ShellSprites.h"
#include "shell/common/ShellUi.h"
#include "shell/common/UiGradient.h"
#include "shell/loading/LoadingDots.h"
#include "shell/loading/LoadingSceneMgr.h"

namespace {

using tb::Color;
using tb::Image;
using tb::RectTransform;
using tb::Vector2;

void Background(tb::Transform* parent, Color top, Color bottom) {
    RectTransform* rt = ShellUi::Stretch("Background", parent);
    rt->Owner().AddComponent<UiGradient>()->SetColors(top, bottom);
}

// The game's mark: a rounded tile with a star, the name under it.
void Logo(tb::Transform* parent, Vector2 at) {
    // The three offsets are counted from `at`: look 1 passes {0, 180}, which puts the mark at y
    // 330, the title at 100 and the tagline at 0.
    RectTransform* mark = ShellUi::Centred("Mark", parent, at + Vector2(0, 150), {300, 300});
    ShellUi::Shadow(mark, 90, 18, 14, 0.3f);
    RectTransform* face = ShellUi::Stretch("Face", mark);
    ShellUi::Panel(face, ShellPalette::Coral, 90, 16);
    ShellUi::Picture("Star", face, tb::Sprites::GoldStar(), {0, 12}, {210, 210});
    RectTransform* title = ShellUi::Centred("Title", parent, at + Vector2(0, -80), {900, 160});
    ShellUi::ShadowedLabel("Name", title, "Tamblo", 140);
    RectTransform* line = ShellUi::Centred("Tagline", parent, at + Vector2(0, -180), {900, 70});
    ShellUi::Label("Text", line, "pop, squish, relax", 46, Color(1, 1, 1, 0.85f), false);
}

void BuildLookOne(LoadingSceneMgr& manager, tb::Transform* overlay) {
    RectTransform* look = ShellUi::Stretch("TypeLoading1", overlay);
    Background(look, ShellPalette::SkyTop, ShellPalette::SkyBottom);
    Logo(look, {0, 180});

    RectTransform* track = ShellUi::Rect("Progress", look, {0.5f, 0}, {0.5f, 0}, {0, 420}, {640, 44});
    ShellUi::Panel(track, Color(1, 1, 1, 0.45f), 22);
    // The inset of 6 on each side turns the 640 by 44 track into 628 by 32, the size asked of the
    // bar sprite below; its radius of 16 is half that height. Change the track, the inset and the
    // sprite size together.
    RectTransform* fillRect = ShellUi::Stretch("Fill", track, 6, 6, 6, 6);
    Image* fill = fillRect->Owner().AddComponent<Image>();
    fill->SetSprite(ShellSprites::Bar({628, 32}, 16));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(Image::Left);
    // The same 10% as the label's first text and the manager's kStartAmount, so bar and label
    // agree before the first ShowAmount call.
    fill->SetFillAmount(0.1f);

    RectTransform* labelRect = ShellUi::Rect("Percent", look, {0.5f, 0}, {0.5f, 0}, {0, 330}, {400, 90});
    tb::Text* label = ShellUi::Label("Label", labelRect, "10%", 56, Color::white());
    manager.progressLB = label;
    manager.progressBar = fill;
    // The manager reads this object's active state to choose between animating the percentage and
    // holding look 2 for a minimum time, so look 1 must be left active here for the first load.
    manager._typeLoading_1 = &look->Owner();
}

void BuildLookTwo(LoadingSceneMgr& manager, tb::Transform* overlay) {
    RectTransform* look = ShellUi::Stretch("TypeLoading2", overlay);
    Background(look, ShellPalette::Purple, ShellPalette::Blue);

    RectTransform* card = ShellUi::Centred("Card", look, {0, 40}, {560, 360});
    ShellUi::Shadow(card, 70, 18, 12, 0.3f);
    RectTransform* body = ShellUi::Stretch("Body", card);
    ShellUi::Panel(body, ShellPalette::Card, 70);
    RectTransform* caption = ShellUi::Rect("Caption", body, {0, 1}, {1, 1}, {0, -70}, {0, 100}, {0.5f, 1});
    ShellUi::Label("Text", caption, "Get ready", 64, ShellPalette::Ink);

    RectTransform* row = ShellUi::Rect("Dots", body, {0.5f, 0}, {0.5f, 0}, {0, 110}, {300, 60});
    auto* dots = row->Owner().AddComponent<LoadingDots>();
    const Color colours[3] = {ShellPalette::Coral, ShellPalette::Yellow, ShellPalette::Green};
    for (int i = 0; i < 3; ++i) {
        // (i - 1) * 100 places the dots at x -100, 0 and 100, evenly about the row's middle. Their
        // resting y has to be 0, because LoadingDots overwrites y with the hop height on each
        // update and keeps only x.
        RectTransform* dot = ShellUi::Rect("Dot" + std::to_string(i), row, {0.5f, 0}, {0.5f, 0},
                                           {(i - 1) * 100.0f, 0}, {64, 64}, {0.5f, 0});
        Image* img = dot->Owner().AddComponent<Image>();
        img->SetSprite(tb::Sprites::Get(tb::Icon::Circle));
        img->SetColor(colours[i]);
        // The dots need no touches of their own; the overlay's blocker is there for that.
        img->SetRaycastTarget(false);
        // The order of this list is the order of hopping: each dot runs 0.18 of a period behind
        // the one before it, about 0.16 s at the default period of 0.9 s.
        dots->dots.push_back(dot);
    }
    look->Owner().SetActive(false);
    manager._typeLoading_2 = &look->Owner();
}

}  // namespace

void BuildLoadingOverlay(LoadingSceneMgr& manager) {
    RectTransform* overlay = ShellUi::Stretch("Overlay", &manager.GetTransform());
    // Catches every touch while a load runs, so nothing under it is pressed by accident.
    Image* blocker = overlay->Owner().AddComponent<Image>();
    blocker->SetColor(Color(0, 0, 0, 0));
    BuildLookOne(manager, overlay);
    BuildLookTwo(manager, overlay);
    overlay->Owner().SetActive(false);
    manager.uiObject = &overlay->Owner();
}
