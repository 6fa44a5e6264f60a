/*
 * Builds the home view's object tree and hands the finished parts to the components that run it.
 * The catalogue is filtered once, and that list fixes the tiles, the count in the subtitle and the
 * random button's choices. Child order matters, as later siblings draw over earlier ones: the list
 * comes first, then the header, then the random button. An empty list still gives a complete view,
 * with a card in place of the tiles and the random button switched off.
 */
#include "shell/home/StartViewTemplate.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "shell/boot/MySafeArea.h"
#include "shell/common/SettingsListTemplate.h"
#include "shell/common/ShellPalette.h"
#include "shell/common/ShellUi.h"
#include "shell/home/StartView.h"
#include "shell/home/TileCulling.h"
#include "shell/home/ToyCatalogue.h"
#include "shell/home/ToyTile.h"
#include "shell/launch/ButtonRandom.h"
#include "shell/launch/ButtonUI.h"
#include "shell/views/ViewRoot.h"

namespace {

using tb::Color;
using tb::Image;
using tb::RectTransform;
using tb::Vector2;

constexpr float kHeaderHeight = 300;
constexpr float kTopRow = -120;
constexpr float kButtonSize = 150;
// Height kept for the random button at the bottom. The grid's bottom padding and the scroll bar's
// length both depend on it.
constexpr float kRandomBand = 250;

// Toys whose scene is in this build, in catalogue order.
std::vector<ToyEntry> PlayableToys() {
    std::vector<ToyEntry> toys;
    tb::Engine* engine = tb::Engine::Current();
    for (const ToyEntry& toy : ToyCatalogue::Entries()) {
        // A build index of 0 or more is looked up by number, a negative one by scene name. Without
        // a current engine nothing is found, and the view shows its placeholder card.
        const bool found = engine && (toy.buildIndex >= 0 ? engine->Scenes().Find(toy.buildIndex) != nullptr
                                                          : engine->Scenes().Find(toy.sceneName) != nullptr);
        if (found) toys.push_back(toy);
    }
    return toys;
}

void BuildHeader(StartView& view, RectTransform* safe, size_t toyCount) {
    RectTransform* header = ShellUi::Rect("Header", safe, {0, 1}, {1, 1}, {}, {0, kHeaderHeight}, {0.5f, 1});
    RectTransform* title = ShellUi::Rect("Title", header, {0, 1}, {1, 1}, {60, -50}, {-300, 150}, {0, 1});
    title->SetPivot({0, 1});
    ShellUi::ShadowedLabel("Name", title, "Tamblo", 120, tb::TextAnchor::MiddleLeft);
    RectTransform* subtitle =
        ShellUi::Rect("Subtitle", header, {0, 1}, {1, 1}, {64, -196}, {-300, 70}, {0, 1});
    // No toys gives "toys on the way", one gives "1 toy to play", and seven give "7 toys to play".
    const std::string count = toyCount == 1 ? "1 toy to play" : std::to_string(toyCount) + " toys to play";
    ShellUi::Label("Text", subtitle, toyCount == 0 ? "toys on the way" : count, 46, Color(1, 1, 1, 0.9f),
                   false, tb::TextAnchor::MiddleLeft);

    // The fold-out list sits behind the settings button and grows down from under it.
    SettingsList::BuildInto(view, header, {-50 - kButtonSize / 2, kTopRow}, 96);
    view.btn_Setting = ShellUi::RoundButton("ButtonSetting", header, {1, 1}, {-50 - kButtonSize / 2, kTopRow},
                                            kButtonSize, ShellPalette::Purple, tb::Icon::Gear);
}

// Placed in the viewport, not the grid, so it spans the width of two tiles.
void BuildEmptyCard(tb::Transform* viewport) {
    // The width of 960 is two cells of 460 plus the 40 between them, and the 24 from the top
    // equals the grid's top padding.
    RectTransform* card =
        ShellUi::Rect("ComingSoon", viewport, {0.5f, 1}, {0.5f, 1}, {0, -24}, {960, 520}, {0.5f, 1});
    ShellUi::Shadow(card, 64, 16, 12, 0.25f);
    RectTransform* body = ShellUi::Stretch("Body", card);
    ShellUi::Panel(body, Color(1, 1, 1, 0.95f), 64);
    ShellUi::Picture("Face", body, tb::Sprites::GetFace(tb::Face::Content), {0, 110}, {190, 190});
    RectTransform* title = ShellUi::Rect("Title", body, {0, 0.5f}, {1, 0.5f}, {0, -60}, {-80, 90});
    ShellUi::Label("Text", title, "New toys are on their way", 54, ShellPalette::Ink);
    RectTransform* line = ShellUi::Rect("Line", body, {0, 0.5f}, {1, 0.5f}, {0, -150}, {-80, 70});
    ShellUi::Label("Text", line, "Check back soon for something to squish.", 40, ShellPalette::SoftInk,
                   false);
}

// The grid of tiles in a scroll view, with the scroll bar that slides in at the right edge.
std::vector<tb::Ref<ButtonUI>> BuildToyList(StartView& view, RectTransform* safe,
                                            const std::vector<ToyEntry>& toys) {
    RectTransform* scroll = ShellUi::Stretch("Scroll", safe, 0, 0, 0, kHeaderHeight);
    RectTransform* viewport = ShellUi::Stretch("Viewport", scroll);
    // Invisible, but it gives a drag that starts in a gap between tiles something to hit.
    viewport->Owner().AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    viewport->Owner().AddComponent<tb::RectMask>();
    // Pinned to the top with no height of its own: the fitter takes the height from the grid, so
    // the content grows downward.
    RectTransform* content = ShellUi::Rect("Content", viewport, {0, 1}, {1, 1}, {}, {0, 0}, {0.5f, 1});
    auto* grid = content->Owner().AddComponent<tb::GridLayoutGroup>();
    grid->SetCellSize({460, 440});
    grid->SetSpacing({40, 44});
    grid->SetConstraint(tb::GridLayoutGroup::Constraint::FixedColumnCount, 2);
    grid->SetChildAlignment(tb::TextAnchor::UpperCenter);
    // The bottom padding of 290 lets the last row scroll up clear of the random button.
    grid->SetPadding({0, 0, 24, kRandomBand + 40});
    content->Owner().AddComponent<tb::ContentSizeFitter>()->SetVerticalFit(
        tb::ContentSizeFitter::FitMode::PreferredSize);

    std::vector<tb::Ref<ButtonUI>> buttons;
    auto* culling = viewport->Owner().AddComponent<TileCulling>();
    culling->viewport = viewport;
    for (size_t i = 0; i < toys.size(); ++i) {
        // The position counts playable toys only, so a toy left out of the build leaves no gap in
        // the grid.
        ButtonUI* tile = BuildToyTile(toys[i], i, content);
        buttons.emplace_back(tile);
        tb::Transform* body = tile->GetTransform().Find("Body");
        // Culling measures the tile's own rectangle but switches its "Body" child, so each tile
        // must have a child of that name.
        culling->tiles.push_back({static_cast<RectTransform*>(&tile->GetTransform()), &body->Owner()});
    }
    if (toys.empty()) BuildEmptyCard(viewport);

    auto* scrollRect = scroll->Owner().AddComponent<tb::ScrollRect>();
    scrollRect->SetContent(content);
    scrollRect->SetViewport(viewport);
    scrollRect->SetAxes(false, true);

    RectTransform* holder = ShellUi::Rect("ScrollBar", scroll, {1, 0}, {1, 1}, {StartView::kScrollHiddenX, 0},
                                          {44, -kRandomBand - 60}, {1, 0.5f});
    // The holder is 310 shorter than the scroll area, and its centre is raised by 155 - 30 = 125.
    // Its ends therefore lie 30 below the top edge and 125 + 155 = 280 above the bottom one.
    holder->SetAnchoredPosition({StartView::kScrollHiddenX, (kRandomBand + 60) / 2 - 30});
    RectTransform* track = ShellUi::Stretch("Track", holder, 8, 0, 14, 0);
    Image* trackImage = ShellUi::Panel(track, Color(1, 1, 1, 0.35f), 11);
    RectTransform* slide = ShellUi::Stretch("Slide", track);
    RectTransform* handle = ShellUi::Stretch("Handle", slide);
    Image* handleImage = ShellUi::Panel(handle, Color(1, 1, 1, 0.95f), 11);
    auto* bar = track->Owner().AddComponent<tb::Scrollbar>();
    bar->SetDirection(tb::Scrollbar::Direction::BottomToTop);
    bar->SetHandleRect(handle);
    bar->SetTargetGraphic(handleImage);
    (void)trackImage;
    scrollRect->SetVerticalScrollbar(bar);

    view.scrollRect = scrollRect;
    // The view slides the holder rather than the bar, which carries the track and the handle along
    // together.
    view._rectScroll = holder;
    view._scrollbar = bar;
    return buttons;
}

void BuildRandomButton(RectTransform* safe, std::vector<tb::Ref<ButtonUI>> buttons) {
    tb::Button* random = ShellUi::PillButton("ButtonRandom", safe, {0.5f, 0}, {0, 130}, {700, 170},
                                             ShellPalette::Orange, "Random toy", 60);
    // The caption moves right to make room for the star on its left.
    for (const char* part : {"Face/Caption", "Face/CaptionShadow"}) {
        // The caption and its shadow need the same shift, or they would come apart.
        tb::RectTransform* rect = random->GetTransform().Find(part)->Owner().GetComponent<tb::Text>()->Rect();
        rect->SetOffsetMin({rect->OffsetMin().x + 120, rect->OffsetMin().y});
    }
    ShellUi::IconImage("Icon", random->GetTransform().Find("Face"), tb::Icon::Star, {-235, 8}, 100);
    auto* picker = random->Owner().AddComponent<ButtonRandom>();
    picker->btnRandom = random;
    picker->_lstBtnScene = std::move(buttons);
    // The test reads the picker's list because buttons has already been moved from.
    random->Owner().SetActive(!picker->_lstBtnScene.empty());
}

}  // namespace

tb::SceneObject* BuildStartView(tb::Transform* parent) {
    StartView* view = MakeViewRoot<StartView>(ViewIndex::StartView, parent);
    RectTransform* safe = ShellUi::Stretch("SafeArea", &view->GetTransform());
    safe->Owner().AddComponent<MySafeArea>();

    const std::vector<ToyEntry> toys = PlayableToys();
    std::vector<tb::Ref<ButtonUI>> buttons = BuildToyList(*view, safe, toys);
    // The fold-out list is 412 tall when open and the header only 300, so it reaches over the
    // tiles. Building the header after the list keeps the switches on top.
    BuildHeader(*view, safe, toys.size());
    BuildRandomButton(safe, std::move(buttons));
    return &view->Owner();
}
