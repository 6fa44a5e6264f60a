/*
 * Builds the toy's UI in code: a canvas, a panel that carries the click handler, a round menu
 * button, and a card with the mini view above a column of buttons. The rows come from one table of
 * names, captions, actions and optional state readers, and the card's height follows from its
 * length. A click goes through ToyUi::OnClick to the row's action with the handler as its
 * argument. Lamps read the shared FluidCtrl switches themselves, so they also reflect changes made
 * by key.
 */
#include "toys/GameAdd_Fluid/FluidPanel.h"

#include <functional>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/GameAdd_Fluid/FluidBehaviourScript.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"
#include "toys/GameAdd_Fluid/SwitchIndicator.h"
#include "toys/GameAdd_Fluid/TestUIClick.h"
#include "toys/kit/Weak.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_Fluid {

namespace {

using tb::Color;
using tb::RectTransform;
using tb::Vector2;

constexpr float kCardWidth = 520;
constexpr float kRowHeight = 84;
constexpr float kRowGap = 8;
constexpr float kPadding = 24;
constexpr float kViewHeight = kCardWidth / 3.0f;
constexpr Color kGlass{0.05f, 0.05f, 0.09f, 0.74f};
constexpr Color kRow{1.0f, 1.0f, 1.0f, 0.07f};
constexpr Color kInk{1.0f, 1.0f, 1.0f, 0.92f};

// Size and position are relative to the anchors. Where the two anchors are equal, the size is the
// real size; where they span the parent, it is added to the parent's extent, so a width of -48 in
// a card 568 wide gives 520. The cast below holds because the object is created with a
// RectTransform.
RectTransform* MakeRect(const std::string& name, tb::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pivot, Vector2 position, Vector2 size) {
    tb::SceneObject* o = tb::SceneObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(&o->GetTransform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

tb::Image* Rounded(RectTransform* rt, Color color, float radius) {
    auto* image = rt->Owner().AddComponent<tb::Image>();
    image->SetSprite(tb::Sprites::RoundedPanel(radius));
    // Sliced drawing stretches the middle of the sprite and leaves its corners alone, so one
    // rounded sprite suits rows and cards of different sizes.
    image->SetType(tb::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

// One line of the card, `index` rows down from the top edge of `rows`.
tb::Button* Row(tb::Transform* rows, int index, const std::string& name, const std::string& caption,
                std::function<bool()> state) {
    // Row 2 starts 2 * (84 + 8) = 184 units down; the offset is negated below because y grows
    // upwards.
    const float top = index * (kRowHeight + kRowGap);
    RectTransform* row = MakeRect(name, rows, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, kRowHeight});
    auto* background = Rounded(row, kRow, 26);
    auto* button = row->Owner().AddComponent<tb::Button>();
    button->SetTargetGraphic(background);
    button->SetPressScale(0.97f);

    RectTransform* labelRect = MakeRect("Label", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    labelRect->SetOffsetMin({30, 0});
    // The right inset of 90 keeps the caption off the lamp, which is centred 48 from the edge and
    // covers 31 to 65.
    labelRect->SetOffsetMax({-90, 0});
    auto* label = labelRect->Owner().AddComponent<tb::Text>();
    label->SetText(caption);
    label->SetFontSize(38);
    label->SetColor(kInk);
    label->SetAlignment(tb::TextAnchor::MiddleLeft);

    // An empty state function marks a plain action row, which gets no lamp.
    if (state) {
        RectTransform* lampRect =
            MakeRect("Lamp", row, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-48, 0}, {34, 34});
        auto* lamp = lampRect->Owner().AddComponent<tb::Image>();
        lamp->SetSprite(tb::Sprites::Get(tb::Icon::Circle));
        // The lamp lies over the row, so it must not catch the touches meant for the button.
        lamp->SetRaycastTarget(false);
        auto* indicator = lampRect->Owner().AddComponent<SwitchIndicator>();
        indicator->read = std::move(state);
        indicator->lamp = lamp;
    }
    return button;
}

}  // namespace

TestUIClick* BuildFluidPanel(ShaderBuildinHelper* helper, FluidBehaviourScript* fluid) {
    tb::SceneObject* canvasObject = tb::SceneObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<tb::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<tb::Canvas>();
    auto* root = static_cast<RectTransform*>(&canvasObject->GetTransform());

    RectTransform* panel = MakeRect("FluidPanel", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* ui = panel->Owner().AddComponent<TestUIClick>();
    ui->shaderBuildinHelper = helper;

    // Folded away by default, so the fluid has the whole screen; clear of a bottom banner.
    RectTransform* menu =
        MakeRect("ButtonMenu", panel, {1, 0}, {1, 0}, {0.5f, 0.5f}, {-104, 300}, {124, 124});
    // A radius of 62 is half the button's 124, which makes the panel a circle.
    auto* menuBack = Rounded(menu, Color(1, 1, 1, 0.16f), 62);
    RectTransform* gear = MakeRect("Icon", menu, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {68, 68});
    auto* gearImage = gear->Owner().AddComponent<tb::Image>();
    gearImage->SetSprite(tb::Sprites::Get(tb::Icon::Gear));
    gearImage->SetColor(Color(1, 1, 1, 0.85f));
    gearImage->SetRaycastTarget(false);
    auto* menuButton = menu->Owner().AddComponent<tb::Button>();
    menuButton->SetTargetGraphic(menuBack);
    menuButton->SetPressScale(0.92f);

    struct Entry {
        const char* name;
        const char* caption;
        // Every action takes the handler as its argument, so std::function can hold a pointer to
        // one of its member functions as well as the burst's wrapped lambda.
        std::function<void(TestUIClick&)> click;
        std::function<bool()> state;
    };
    const Entry entries[] = {
        {"ButtonBloom", "Glow", &TestUIClick::Click_Switch_Bloom, [] { return FluidCtrl::bloom_enabled; }},
        {"ButtonShading", "Relief", &TestUIClick::Click_Switch_Shading,
         [] { return FluidCtrl::shading_enable; }},
        {"ButtonColorfull", "Rainbow ink", &TestUIClick::Click_Switch_Colorfull,
         [] { return FluidCtrl::colorful_enable; }},
        {"ButtonPaused", "Freeze", &TestUIClick::Click_Switch_Paused, [] { return FluidCtrl::paused_check; }},
        {"ButtonTransparent", "See-through", &TestUIClick::Click_Switch_Transparent,
         [] { return FluidCtrl::transparent_enable; }},
        {"ButtonAutoHit", "Auto splash", &TestUIClick::Click_Switch_AutoHit,
         [] { return FluidCtrl::autohit_enable; }},
        {"ButtonColor", "New backdrop", &TestUIClick::Click_Switch_Color, {}},
        {"ButtonBurst",
         "Splash!",
         toykit::Weak(fluid, [](FluidBehaviourScript& f, TestUIClick&) { f.HitMany(); }),
         {}},
        {"ButtonStart", "Mini view", &TestUIClick::On_My_click, {}},
        {"ButtonMore", "+100 frames", &TestUIClick::Set100Draw, {}},
    };
    const int rows = static_cast<int>(std::size(entries));
    // One gap fewer than rows: ten rows take 840 + 72 = 912 units.
    const float listHeight = rows * kRowHeight + (rows - 1) * kRowGap;
    // The three paddings lie above the view, between the view and the rows, and below the rows: 72
    // + 173.3 + 912 is about 1157.
    const float cardHeight = kPadding * 3 + kViewHeight + listHeight;

    // The pivot is the card's lower right corner, so added rows make it grow upwards. Its bottom
    // edge at 390 clears the menu button, whose top is at 300 + 62 = 362.
    RectTransform* card =
        MakeRect("Card", panel, {1, 0}, {1, 0}, {1, 0}, {-40, 390}, {kCardWidth + 2 * kPadding, cardHeight});
    Rounded(card, kGlass, 40);

    RectTransform* view =
        MakeRect("RawImage", card, {0, 1}, {1, 1}, {0.5f, 1}, {0, -kPadding}, {-2 * kPadding, kViewHeight});
    auto* raw = view->Owner().AddComponent<tb::RawImage>();
    raw->SetRaycastTarget(false);
    ui->rawimage = raw;
    // The view stays hidden until "ButtonStart" is clicked, but its space on the card is kept, so
    // the rows don't shift when it appears.
    view->Owner().SetActive(false);

    RectTransform* list = MakeRect("Rows", card, {0, 1}, {1, 1}, {0.5f, 1},
                                   {0, -(2 * kPadding + kViewHeight)}, {-2 * kPadding, listHeight});
    for (int i = 0; i < rows; ++i) {
        const Entry& e = entries[i];
        tb::Button* button = Row(list, i, e.name, e.caption, e.state);
        // Copied because the table is local to this function, while the click handler outlives it;
        // a captured reference would dangle.
        auto click = e.click;
        tb::Ref<tb::SceneObject> viewObject(&view->Owner());
        // Compared as a std::string, since == on two char pointers would compare addresses and not
        // text.
        const bool showsView = std::string(e.name) == "ButtonStart";
        toykit::ToyUi::OnClick(button, ui, [click, viewObject, showsView](TestUIClick& target) {
            // The action runs before the view is shown.
            click(target);
            if (showsView && viewObject) viewObject->SetActive(true);
        });
    }

    tb::Ref<tb::SceneObject> cardObject(&card->Owner());
    menuButton->onClick.AddPersistentListener(ui, [cardObject] {
        if (cardObject) cardObject->SetActive(!cardObject->ActiveSelf());
    });
    // Start folded. The menu button is a child of the panel and not of the card, so it stays on
    // screen to open it.
    card->Owner().SetActive(false);
    return ui;
}

}  // namespace GameAdd_Fluid
