/*
 * Builds one screen of widgets in code, from a canvas down to single labels, on a layout 1080
 * units wide. Small helpers create a rect and put an image, text or control on it; the Build
 * functions after them each lay out one part of the screen, and BuildUiDemo hangs those parts in a
 * safe area. The parts share no state, but their hand-set offsets must agree: header, stars, calm
 * card, settings card and toy card start 36, 196, 330, 700 and 1170 units down. Creation order
 * matters too, since later siblings draw over earlier ones.
 */
#include "app/demos/UiDemo.h"

#include <array>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/sprites/Sprites.h"

namespace tamblo {

namespace {

using tb::Color;
using tb::Icon;
using tb::Image;
using tb::RectTransform;
using tb::Text;
using tb::TextAnchor;
using tb::Vector2;

// One soft palette for the whole screen.
namespace Palette {
constexpr Color Sky{0.80f, 0.87f, 0.99f};
constexpr Color Card{1.0f, 1.0f, 1.0f};
constexpr Color Ink{0.27f, 0.25f, 0.40f};
constexpr Color SoftInk{0.55f, 0.55f, 0.68f};
constexpr Color Track{0.90f, 0.91f, 0.96f};
constexpr Color Green{0.36f, 0.80f, 0.47f};
constexpr Color Blue{0.40f, 0.62f, 0.98f};
constexpr Color Coral{1.0f, 0.56f, 0.47f};
constexpr Color Purple{0.66f, 0.53f, 0.95f};
constexpr Color Yellow{1.0f, 0.79f, 0.30f};
constexpr Color Teal{0.30f, 0.78f, 0.80f};
}  // namespace Palette

// Creates an object with a RectTransform under the parent. With equal anchors `size` is the real
// size; where the anchors stretch, it is added to the anchored span, so {-96, 36} along the bottom
// edge of a parent 984 wide gives 888 by 36. The position places the pivot relative to the
// anchors.
RectTransform* MakeRect(const std::string& name, tb::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    tb::SceneObject* o = tb::SceneObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(&o->GetTransform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Centred(const std::string& name, tb::Transform* parent, Vector2 position, Vector2 size) {
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// A rectangle across the top of its parent, `top` units down, inset from both sides.
RectTransform* TopRow(const std::string& name, tb::Transform* parent, float top, float height, float inset) {
    // The pivot sits on the top edge, so a taller row grows downwards and `top` still holds. An
    // inset of 48 in a parent 1080 wide leaves 984.
    return MakeRect(name, parent, {0, 1}, {1, 1}, {0, -top}, {-2 * inset, height}, {0.5f, 1});
}

// Sliced drawing keeps the corners at `radius` whatever size the rect takes. Callers make a pill
// by passing half the height, such as 42 for a track 84 tall. The image is returned so that a
// caller can recolour it or hang children on its rect.
Image* Panel(RectTransform* rt, Color color, float radius, float lip = 0) {
    Image* img = rt->Owner().AddComponent<Image>();
    img->SetSprite(tb::Sprites::RoundedPanel(radius, lip));
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

// A soft shadow under a panel, made as the panel's first child so it draws beneath the content.
void Shadow(RectTransform* panel, float radius, float blur, float drop, float strength) {
    // The size adds 4 * blur on both axes, so the shadow reaches 2 * blur past the panel on each
    // side before it is lowered: a blur of 14 gives 28 units all round, and a drop of 8 then
    // leaves 20 above and 36 below.
    RectTransform* s = MakeRect("Shadow", panel, {0, 0}, {1, 1}, {0, -drop}, {4 * blur, 4 * blur});
    Image* img = s->Owner().AddComponent<Image>();
    img->SetSprite(tb::Sprites::PanelShadow(radius, blur));
    img->SetType(Image::Type::Sliced);
    img->SetColor(Color(0.15f, 0.12f, 0.35f, strength));
    img->SetRaycastTarget(false);
}

// A white card `top` units below its parent's top edge: `height` tall, or, with a `bottom`, down to
// that far above the parent's bottom edge, so it takes whatever height the screen leaves.
RectTransform* Card(const std::string& name, tb::Transform* parent, float top, float height,
                    float bottom = -1) {
    RectTransform* rt = TopRow(name, parent, top, height, 48);
    // A `bottom` of 0 or more overrides `height` through the offsets. The toy card passes 1170 and
    // 270, so in a safe area 1920 tall it is 1920 - 1170 - 270 = 480 high.
    if (bottom >= 0) {
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin({48, bottom});
        rt->SetOffsetMax({-48, -top});
    }
    // Shadow first, body second, so the body covers it. Callers get the body, which fills the
    // card, and their content lands above both.
    Shadow(rt, 44, 14, 8, 0.22f);
    RectTransform* body = MakeRect("Body", rt, {0, 0}, {1, 1}, {}, {});
    Panel(body, Palette::Card, 44);
    return body;
}

Text* Label(const std::string& name, tb::Transform* parent, const std::string& text, float size, Color color,
            bool bold = true, TextAnchor align = TextAnchor::MiddleLeft) {
    RectTransform* rt = MakeRect(name, parent, {0, 0}, {1, 1}, {}, {});
    Text* t = rt->Owner().AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
    t->SetAlignment(align);
    return t;
}

// White bold text over a faint drop shadow, for labels on coloured buttons.
Text* ShadowedLabel(tb::Transform* parent, const std::string& text, float size, TextAnchor align,
                    Vector2 at) {
    // The text is held twice and the front label alone is returned: a later SetText on it would
    // leave the shadow with the old words.
    Text* shadow = Label("LabelShadow", parent, text, size, Color(0.1f, 0.1f, 0.25f, 0.22f), true, align);
    shadow->Rect()->SetAnchoredPosition(at + Vector2(0, -5));
    Text* label = Label("Label", parent, text, size, Color::white(), true, align);
    label->Rect()->SetAnchoredPosition(at);
    return label;
}

Image* IconImage(const std::string& name, tb::Transform* parent, Icon icon, Vector2 position, float size,
                 Color color = Color::white()) {
    RectTransform* rt = Centred(name, parent, position, {size, size});
    Image* img = rt->Owner().AddComponent<Image>();
    img->SetSprite(tb::Sprites::Get(icon));
    img->SetColor(color);
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

tb::Button* RoundButton(const std::string& name, tb::Transform* parent, Vector2 anchor, Vector2 position,
                        float size, Color color, Icon icon) {
    RectTransform* rt = MakeRect(name, parent, anchor, anchor, position, {size, size});
    // A size of 130 gives a corner radius of 39 and an icon of 72.8. The icon is raised 5 units,
    // half the 10-unit lip; the badges (6 and 3) and the big play button (16 and 8) keep the same
    // ratio.
    Panel(rt, color, size * 0.3f, 10);
    IconImage("Icon", rt, icon, {0, 5}, size * 0.56f);
    return rt->Owner().AddComponent<tb::Button>();
}

// A pill switch whose knob slides and whose track changes colour; an icon beside it shows the
// state too (speaker on/off, vibration on/off).
tb::Toggle* Switch(const std::string& name, tb::Transform* parent, Vector2 position,
                   const std::string& caption, Icon onIcon, Icon offIcon, bool on) {
    RectTransform* row = Centred(name, parent, position, {560, 110});
    Image* iconBg =
        Panel(MakeRect("IconBg", row, {0, 0.5f}, {0, 0.5f}, {55, 0}, {96, 96}), Palette::Purple, 30, 6);
    Image* icon = IconImage("Icon", iconBg->Rect(), on ? onIcon : offIcon, {0, 3}, 60);
    Text* label = Label("Caption", row, caption, 40, Palette::Ink);
    // The caption starts 19 units right of the icon tile, which ends at 103, and stops 20 short of
    // the 150-unit track. Overflow lets longer words run on instead of wrapping.
    label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    label->Rect()->SetOffsetMin({122, 0});
    label->Rect()->SetOffsetMax({-170, 0});

    RectTransform* track = MakeRect("Track", row, {1, 0.5f}, {1, 0.5f}, {-75, 0}, {150, 84});
    Image* trackImage = Panel(track, on ? Palette::Green : Palette::Track, 42);
    // A travel of 33 each way leaves the same margin at the ends as above and below the knob: 75 -
    // 33 - 35 = 7 and (84 - 70) / 2 = 7. The listener repeats the 33, so both places change
    // together.
    RectTransform* knob =
        MakeRect("Knob", track, {0.5f, 0.5f}, {0.5f, 0.5f}, {on ? 33.0f : -33.0f, 0}, {70, 70});
    Image* knobImage = knob->Owner().AddComponent<Image>();
    knobImage->SetSprite(tb::Sprites::Get(Icon::Circle));
    knobImage->SetRaycastTarget(false);

    tb::Toggle* toggle = track->Owner().AddComponent<tb::Toggle>();
    // Knob, colour and icon were already built for `on`, so the starting state is set silently and
    // no tween plays as the screen opens.
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetPressScale(0.94f);
    // Captured by value because this function's locals are gone by the time the listener runs. The
    // pointers stay usable just as long as the row's objects do.
    toggle->onValueChanged.AddPersistentListener(toggle, [=](bool value) {
        tb::Tweens::AnchorPosX(*knob, value ? 33.0f : -33.0f, 0.18f);
        tb::Tweens::ColorTo(*trackImage, value ? Palette::Green : Palette::Track, 0.18f);
        icon->SetSprite(tb::Sprites::Get(value ? onIcon : offIcon));
    });
    return toggle;
}

void BuildHeader(tb::Transform* root) {
    RectTransform* bar = TopRow("Header", root, 36, 140, 40);
    RoundButton("ButtonHome", bar, {0, 0.5f}, {70, 0}, 130, Palette::Blue, Icon::Home);
    RoundButton("ButtonSettings", bar, {1, 0.5f}, {-70, 0}, 130, Palette::Coral, Icon::Gear);
    Text* title = Label("Title", bar, "Toy Box", 76, Palette::Ink, true, TextAnchor::MiddleCenter);
    title->Rect()->SetAnchoredPosition({0, 20});
    Text* subtitle = Label("Subtitle", bar, "every widget, one screen", 34, Palette::SoftInk, false,
                           TextAnchor::MiddleCenter);
    subtitle->Rect()->SetAnchoredPosition({0, -44});

    // The star counter: a pill with three gold stars, the last one dimmed.
    RectTransform* pill = TopRow("Stars", root, 196, 100, 270);
    Panel(pill, Color(1, 1, 1, 0.75f), 50);
    for (int i = 0; i < 3; ++i) {
        RectTransform* s = MakeRect("Star", pill, {0, 0.5f}, {0, 0.5f}, {62.0f + i * 84, 2}, {86, 86});
        Image* star = s->Owner().AddComponent<Image>();
        star->SetSprite(tb::Sprites::GoldStar());
        if (i == 2) star->SetColor(Color(0.55f, 0.55f, 0.65f, 0.45f));
    }
    Text* count = Label("Count", pill, "1,250", 48, Palette::Ink, true, TextAnchor::MiddleRight);
    count->Rect()->SetOffsetMax({-40, 0});
}

void BuildCalmCard(tb::Transform* root) {
    // Measured from the top of the 340-unit card, the title ends at 94, the faces take 101 to 251
    // and the bar 260 to 296.
    RectTransform* card = Card("CalmCard", root, 330, 340);
    Text* title = Label("Title", card, "Calm meter", 44, Palette::Ink);
    title->Rect()->SetAnchors({0, 1}, {1, 1});
    title->Rect()->SetPivot({0.5f, 1});
    title->Rect()->SetSizeDelta({-96, 70});
    title->Rect()->SetAnchoredPosition({0, -24});
    // Parented to the title's rect, so it shares that line, aligned to the right. The text is
    // fixed and has to be kept in step with the 0.72 anchor of the bar's fill.
    Text* value = Label("Value", title->Rect(), "72%", 44, Palette::Green, true, TextAnchor::MiddleRight);
    (void)value;

    // Six moods from angry to relaxed; the current one is larger, on a soft halo.
    RectTransform* faces = MakeRect("Faces", card, {0, 0.5f}, {1, 0.5f}, {0, -6}, {-96, 150});
    auto* row = faces->Owner().AddComponent<tb::HorizontalLayoutGroup>();
    // The group positions the slots but leaves their size at 140 by 150. Six of them take 840 of
    // the 888 units across, and forced expansion spreads the other 48.
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(true, false);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    for (int i = 0; i < 6; ++i) {
        const bool current = i == 4;
        RectTransform* slot = MakeRect("Slot" + std::to_string(i), faces, {}, {}, {}, {140, 150});
        if (current) {
            Image* halo = IconImage("Halo", slot, Icon::Circle, {}, 150, Color(0.36f, 0.80f, 0.47f, 0.25f));
            (void)halo;
        }
        // The slots share one size, so enlarging the current face from 96 to 128 does not push its
        // neighbours aside. The halo was created first and so lies behind the face.
        RectTransform* f = Centred("Face", slot, {}, current ? Vector2(128, 128) : Vector2(96, 96));
        Image* face = f->Owner().AddComponent<Image>();
        // The cast relies on the Face values being numbered from 0 in display order.
        face->SetSprite(tb::Sprites::GetFace(static_cast<tb::Face>(i)));
        if (!current) face->SetColor(Color(1, 1, 1, 0.8f));
    }

    // A bar meter: a pill track and a pill fill anchored to the value.
    RectTransform* track = MakeRect("Bar", card, {0, 0}, {1, 0}, {0, 44}, {-96, 36}, {0.5f, 0});
    Panel(track, Palette::Track, 18);
    // The right anchor is the value itself: 0.72 of the 888-unit track is about 639 units, and the
    // fill follows if the track changes width.
    RectTransform* fill = MakeRect("Fill", track, {0, 0}, {0.72f, 1}, {}, {});
    Panel(fill, Palette::Green, 18);
}

void BuildSettingsCard(tb::Transform* root) {
    RectTransform* card = Card("SettingsCard", root, 700, 440);
    // Both rows sit 166 left of the card's middle to stay clear of the dial: they end 114 right of
    // the middle, and the dial begins at 187.
    Switch("Sound", card, {-166, 145}, "Sound", Icon::SpeakerOn, Icon::SpeakerOff, true);
    Switch("Vibration", card, {-166, 20}, "Vibration", Icon::VibrationOn, Icon::VibrationOff, false);

    // Volume slider: track, fill and a knob, snapping to tens.
    RectTransform* sliderRect = MakeRect("Volume", card, {0, 0}, {0, 0}, {48 + 280, 70}, {560, 80});
    RectTransform* bg = MakeRect("Background", sliderRect, {0, 0.5f}, {1, 0.5f}, {}, {0, 30});
    Panel(bg, Palette::Track, 15);
    RectTransform* fillArea = MakeRect("FillArea", sliderRect, {0, 0.5f}, {1, 0.5f}, {}, {0, 30});
    RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 1}, {}, {});
    Panel(fill, Palette::Blue, 15);
    RectTransform* handleArea = MakeRect("HandleArea", sliderRect, {0, 0}, {1, 1}, {}, {-20, 0});
    RectTransform* handle = MakeRect("Handle", handleArea, {0, 0}, {0, 1}, {}, {76, 0});
    Image* knob = handle->Owner().AddComponent<Image>();
    knob->SetSprite(tb::Sprites::GetFace(tb::Face::Relaxed));
    knob->SetPreserveAspect(true);
    auto* slider = sliderRect->Owner().AddComponent<tb::Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetTargetGraphic(knob);
    // The range comes first so that 70 is set on the 0 to 100 scale.
    slider->SetRange(0, 100);
    slider->SetValueWithoutNotify(70);
    slider->onValueChanged.AddPersistentListener(slider, [slider](float v) {
        // Adding a half before the cast rounds to the nearest ten, which works because the range
        // has no negatives: 74 gives 7.9, cut to 7, so 70, while 75 gives 8.0, so 80. A multiple
        // of ten maps to itself, so the snapped value stays put if it comes through here again.
        slider->SetValue(static_cast<float>(static_cast<int>(v / 10.0f + 0.5f) * 10));
    });
    Text* caption = Label("Caption", sliderRect, "Volume", 34, Palette::SoftInk, false);
    caption->Rect()->SetAnchoredPosition({0, 58});

    // A radial meter: a faint ring with a filled ring over it, the time left in the middle.
    RectTransform* dial = MakeRect("Timer", card, {1, 0.5f}, {1, 0.5f}, {-175, 0}, {260, 260});
    IconImage("Track", dial, Icon::Ring, {}, 260, Palette::Track);
    Image* ring = IconImage("Fill", dial, Icon::Ring, {}, 260, Palette::Yellow);
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(Image::Top180);
    // 0.65 of a minute is 39 seconds, which is what the label in the middle reads; both are
    // written by hand and change together.
    ring->SetFillAmount(0.65f);
    Text* time = Label("Time", dial, "0:39", 54, Palette::Ink, true, TextAnchor::MiddleCenter);
    time->Rect()->SetAnchoredPosition({0, 8});
    Text* unit = Label("Unit", dial, "left", 30, Palette::SoftInk, false, TextAnchor::MiddleCenter);
    unit->Rect()->SetAnchoredPosition({0, -42});
}

void BuildToyList(tb::Transform* root) {
    RectTransform* card = Card("ToyCard", root, 1170, 0, 270);
    Text* title = Label("Title", card, "Toys", 44, Palette::Ink);
    title->Rect()->SetAnchors({0, 1}, {1, 1});
    title->Rect()->SetPivot({0.5f, 1});
    title->Rect()->SetSizeDelta({-96, 70});
    title->Rect()->SetAnchoredPosition({0, -20});

    // The margins work out to 28 left, 48 right, 90 top and 10 bottom: the view starts where the
    // title ends and leaves room on the right for the scroll bar.
    RectTransform* view = MakeRect("Scroll", card, {0, 0}, {1, 1}, {-10, -40}, {-76, -100});
    // Fully transparent, it draws nothing but gives the view a graphic to be hit, so a drag can
    // begin in the gaps between rows.
    view->Owner().AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    view->Owner().AddComponent<tb::RectMask>();
    auto* scroll = view->Owner().AddComponent<tb::ScrollRect>();
    // Top anchors and a top pivot make the content grow downwards from height 0 once the fitter
    // applies the list's preferred height. Ten rows of 120 and nine gaps of 14 come to 1326 units,
    // before padding.
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {}, {0, 0}, {0.5f, 1});
    auto* list = content->Owner().AddComponent<tb::VerticalLayoutGroup>();
    list->SetSpacing(14);
    list->SetPadding({0, 0, 6, 16});
    list->SetChildForceExpand(true, false);
    content->Owner().AddComponent<tb::ContentSizeFitter>()->SetVerticalFit(
        tb::ContentSizeFitter::FitMode::PreferredSize);

    struct Toy {
        const char* name;
        const char* kind;
        Icon icon;
        Color color;
        bool locked;
    };
    const std::array<Toy, 10> toys = {{
        {"Pop-it Sheet", "tap every bubble", Icon::Circle, Palette::Coral, false},
        {"Squishy", "squeeze and let go", Icon::Star, Palette::Yellow, false},
        {"Dice Duel", "roll against a friend", Icon::Retry, Palette::Blue, false},
        {"Fluid Stir", "swirl the colours", Icon::Ring, Palette::Teal, true},
        {"Piano", "play a tune", Icon::SpeakerOn, Palette::Purple, true},
        {"Bowling", "knock them all down", Icon::ArrowUp, Palette::Green, true},
        {"Shredder", "feed it paper", Icon::Close, Palette::Coral, true},
        {"Calm Lamp", "breathe with the glow", Icon::Gear, Palette::Yellow, true},
        {"Bubble Wrap", "one more pop", Icon::Circle, Palette::Blue, true},
        {"Slime", "stretch and fold", Icon::Home, Palette::Teal, true},
    }};
    for (size_t i = 0; i < toys.size(); ++i) {
        const Toy& toy = toys[i];
        RectTransform* row = MakeRect(std::string("Row") + std::to_string(i), content, {}, {}, {}, {10, 120});
        row->Owner().AddComponent<tb::LayoutElement>()->SetPreferredSize(-1, 120);
        Panel(row, Color(0.96f, 0.96f, 1.0f), 34);
        auto* rowButton = row->Owner().AddComponent<tb::Button>();
        rowButton->SetPressScale(0.98f);
        Image* badge =
            Panel(MakeRect("Badge", row, {0, 0.5f}, {0, 0.5f}, {66, 0}, {96, 96}), toy.color, 30, 6);
        IconImage("Icon", badge->Rect(), toy.icon, {0, 3}, 58);
        Text* name = Label("Name", row, toy.name, 40, Palette::Ink);
        // In a row 120 tall the name takes 54 to 114 and the kind 8 to 58, counted from the
        // bottom. Both stop 150 short of the right edge, clear of the play button, which reaches
        // in to 116.
        name->Rect()->SetOffsetMin({136, 54});
        name->Rect()->SetOffsetMax({-150, -6});
        Text* kind = Label("Kind", row, toy.kind, 30, Palette::SoftInk, false);
        kind->Rect()->SetOffsetMin({136, 8});
        kind->Rect()->SetOffsetMax({-150, -62});
        if (toy.locked) {
            Image* lock = IconImage("Lock", row, Icon::Lock, {}, 64, Palette::SoftInk);
            // IconImage centres what it makes, so the lock is moved to the spot where an open row
            // has its play button.
            lock->Rect()->SetAnchors({1, 0.5f}, {1, 0.5f});
            lock->Rect()->SetAnchoredPosition({-70, 0});
            row->Owner().GetComponent<Image>()->SetColor(Color(0.95f, 0.95f, 0.97f));
        } else {
            RoundButton("ButtonPlay", row, {1, 0.5f}, {-70, 0}, 92, Palette::Green, Icon::Play);
        }
    }

    // The bar covers 22 to 36 units from the card's right edge, inside the 48 the view leaves
    // free, and stops 10 short of the view at top and bottom.
    RectTransform* bar = MakeRect("Scrollbar", card, {1, 0}, {1, 1}, {-22, -40}, {14, -120}, {1, 0.5f});
    Panel(bar, Palette::Track, 7);
    RectTransform* slide = MakeRect("SlidingArea", bar, {0, 0}, {1, 1}, {}, {});
    RectTransform* handle = MakeRect("Handle", slide, {0, 0}, {1, 1}, {}, {});
    Panel(handle, Color(0.72f, 0.72f, 0.85f), 7);
    auto* scrollbar = bar->Owner().AddComponent<tb::Scrollbar>();
    scrollbar->SetHandleRect(handle);
    scroll->SetContent(content);
    scroll->SetViewport(view);
    scroll->SetVerticalScrollbar(scrollbar);
}

void BuildFooter(tb::Transform* root) {
    // Raised 40 and 200 tall, the footer ends at 240, which leaves 30 units below the toy card's
    // edge at 270.
    RectTransform* footer = MakeRect("Footer", root, {0, 0}, {1, 0}, {0, 40}, {-80, 200}, {0.5f, 0});
    RoundButton("ButtonBack", footer, {0, 0.5f}, {70, 0}, 130, Palette::Purple, Icon::ArrowLeft);
    RoundButton("ButtonRetry", footer, {1, 0.5f}, {-70, 0}, 130, Palette::Yellow, Icon::Retry);

    RectTransform* play = Centred("ButtonPlay", footer, {0, 0}, {560, 180});
    Shadow(play, 60, 16, 10, 0.25f);
    RectTransform* body = MakeRect("Body", play, {0, 0}, {1, 1}, {}, {});
    Panel(body, Palette::Green, 60, 16);
    IconImage("Icon", body, Icon::Play, {-150, 8}, 96);
    ShadowedLabel(body, "PLAY", 84, TextAnchor::MiddleCenter, {40, 8});
    // The button presses the body down over its shadow; the whole of it breathes gently to
    // invite the tap (the two scales live on different objects, so they never fight).
    body->Owner().AddComponent<tb::Button>();
    tb::Tweens::Scale(*play, 1.04f, 0.9f).SetEase(tb::Ease::InOutSine).SetLoops(-1, tb::LoopType::Yoyo);
}

}  // namespace

void BuildUiDemo(tb::Scene&) {
    // Without a current engine the install is skipped, yet the objects below are still built.
    if (tb::Engine* engine = tb::Engine::Current()) tb::UiSystem::Install(*engine);

    tb::SceneObject* canvasObject = tb::SceneObject::CreateWith<RectTransform>("Canvas");
    // Matched on width: the layout is made across the 1080 units, and taller phones give the toy
    // list more rows.
    canvasObject->AddComponent<tb::CanvasScaler>()->SetMatchWidthOrHeight(0.0f);
    canvasObject->AddComponent<tb::Canvas>();
    RectTransform* canvas = static_cast<RectTransform*>(&canvasObject->GetTransform());

    // The background hangs on the canvas itself, outside the safe area and created before it, so
    // the sky reaches the screen's edges and lies under the widgets.
    RectTransform* background = MakeRect("Background", canvas, {0, 0}, {1, 1}, {}, {});
    background->Owner().AddComponent<Image>()->SetColor(Palette::Sky);
    // Soft bubbles drifting in the background give the sky some depth.
    const struct {
        Vector2 at;
        float size;
    } bubbles[] = {{{-420, 700}, 380}, {{460, 380}, 300}, {{-380, -520}, 260}, {{420, -820}, 420}};
    for (const auto& b : bubbles) {
        IconImage("Bubble", background, Icon::Circle, b.at, b.size, Color(1, 1, 1, 0.28f));
    }

    RectTransform* safe = MakeRect("SafeArea", canvas, {0, 0}, {1, 1}, {}, {});
    safe->Owner().AddComponent<tb::SafeAreaFitter>();
    BuildHeader(safe);
    BuildCalmCard(safe);
    BuildSettingsCard(safe);
    BuildToyList(safe);
    BuildFooter(safe);
}

}  // namespace tamblo
