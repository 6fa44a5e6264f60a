/*
 * Builds the duel's whole interface in code under one canvas and hands the widgets that change
 * during play to the HUD component, which drives them afterwards. Small helpers make rectangles,
 * images, shadows, labels and buttons, and the three panel builders for choosing a board, playing
 * and the end screens are put together from them. Siblings draw in the order they are created, so
 * the order of calls decides what lies on top. Just the mode panel starts active. Object names
 * serve as lookup paths elsewhere, so they are part of the contract.
 */
#include "toys/Game_PopItDice/HudLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_PopItDice/PopItChessHud.h"
#include "toys/Game_PopItDice/ScaleFollower.h"
#include "toys/Game_PopItDice/Spinner.h"
#include "toys/Game_PopItDice/TurnHint.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_PopItDice {

namespace {

using tb::Color;
using tb::Image;
using tb::RectTransform;
using tb::Text;
using tb::TextAnchor;
using tb::Vector2;

namespace Palette {
constexpr Color Ink{0.27f, 0.22f, 0.45f};
constexpr Color SoftInk{0.53f, 0.51f, 0.68f};
constexpr Color Track{0.91f, 0.90f, 0.97f};
// The alpha is replaced by each shadow's own strength.
constexpr Color Shadow{0.18f, 0.10f, 0.36f};
// Carries its own alpha, so the scene stays visible behind the end screens.
constexpr Color Dim{0.26f, 0.14f, 0.44f, 0.42f};
constexpr Color Blue{0.38f, 0.58f, 0.98f};
constexpr Color Coral{1.00f, 0.50f, 0.48f};
constexpr Color Green{0.30f, 0.76f, 0.50f};
constexpr Color Purple{0.60f, 0.48f, 0.95f};
// The two player colours tint both the status text and the progress bar of a card.
constexpr Color Player1{1.00f, 0.46f, 0.56f};
constexpr Color Player2{0.36f, 0.60f, 1.00f};
}  // namespace Palette

// One point serves as both anchors, so `size` is the real size and `position` is measured from
// that point of the parent.
RectTransform* Rect(const std::string& name, tb::Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    return toykit::ToyUi::Rect(name, parent, anchor, anchor, position, size);
}

// Anchored to opposite corners with no extra size, so it follows the parent's rectangle at any
// screen size.
RectTransform* Stretch(const std::string& name, tb::Transform* parent) {
    return toykit::ToyUi::Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

// A null sprite is accepted, for a plain tint or a picture set later. Raycasts are off unless
// asked for, so that decoration does not catch presses meant for the board or a button.
Image* Fill(RectTransform* rect, std::shared_ptr<tb::UiSprite> sprite, Color color, bool sliced,
            bool raycast = false) {
    Image* image = rect->Owner().AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// A soft shadow under `rect`'s panel: it must be the rect's first child to draw beneath.
void Shadow(RectTransform* rect, float radius, float blur, float drop, float strength) {
    // With stretched anchors the size is added to the parent's, 2 * blur on each side: a card 880
    // wide with a blur of 22 gets a shadow 968 wide, moved down by `drop`.
    RectTransform* s = toykit::ToyUi::Rect("Shadow", rect, {0, 0}, {1, 1}, {0, -drop}, {4 * blur, 4 * blur});
    Color c = Palette::Shadow;
    c.a = strength;
    Fill(s, tb::Sprites::PanelShadow(radius, blur), c, true);
}

// A rounded card with a shadow; returns its panel (the image that carries its colour).
Image* Card(RectTransform* rect, Color color, float radius, float lip = 0.0f) {
    // The shadow is made before the panel so that it lies beneath, and content the caller adds
    // later lands on top of both. The panel takes raycasts, so a press on a card stops there
    // unless the caller turns that off.
    Shadow(rect, radius, 22, 10, 0.22f);
    return Fill(Stretch("Panel", rect), tb::Sprites::RoundedPanel(radius, lip), color, true, true);
}

Text* Label(const std::string& name, tb::Transform* parent, const std::string& text, float size, Color color,
            bool bold, TextAnchor align, Vector2 anchor, Vector2 position, Vector2 box) {
    RectTransform* rect = Rect(name, parent, anchor, position, box);
    Text* label = rect->Owner().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
    label->SetAlignment(align);
    label->SetColor(color);
    // Text wider than its box runs past it on one line instead of wrapping, so the box mostly sets
    // the alignment.
    label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    label->SetRaycastTarget(false);
    return label;
}

// Ink over a soft white lift of its own shape, for headings straight over the 3D scene.
Text* Heading(const std::string& name, tb::Transform* parent, const std::string& text, float size, Color ink,
              Vector2 anchor, Vector2 position) {
    // The lift is created first so that the ink covers it. Callers get just the ink label, so
    // changing its text later would leave the old words in the lift; both headings here are fixed.
    const Vector2 box(1000, size * 1.5f);
    Label(name + "Lift", parent, text, size, Color(1.0f, 1.0f, 1.0f, 0.7f), true, TextAnchor::MiddleCenter,
          anchor, position + Vector2(0, -6), box);
    return Label(name, parent, text, size, ink, true, TextAnchor::MiddleCenter, anchor, position, box);
}

// A pressable rounded button with a label (and an icon before it, when given).
tb::Button* TextButton(const std::string& name, tb::Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, Color color, const std::string& text,
                       const std::shared_ptr<tb::UiSprite>& icon = nullptr, float textScale = 0.3f) {
    RectTransform* rect = Rect(name, parent, anchor, position, size);
    // The cap makes tall buttons share one corner: heights of 160 and 176 would give 67.2 and
    // 73.9, and both become 64.
    const float radius = std::min(size.y * 0.42f, 64.0f);
    Shadow(rect, radius, 14, 8, 0.26f);
    Fill(Stretch("Panel", rect), tb::Sprites::RoundedPanel(radius, 12), color, true, true);
    const float iconSize = size.y * 0.46f;
    float textShift = 0.0f;
    if (icon) {
        // Estimates the label's width from its byte count, which suits plain ASCII captions. For
        // "Home" on a button 160 high it gives 128, so the icon's centre sits at -78 and the label
        // moves right by 42.8.
        const float width = static_cast<float>(text.size()) * size.y * 0.2f;
        RectTransform* picture =
            Rect("Icon", rect, {0.5f, 0.5f}, {-0.5f * width - 14.0f, 6}, {iconSize, iconSize});
        Fill(picture, icon, Color::white(), false)->SetPreserveAspect(true);
        textShift = 0.5f * iconSize + 6.0f;
    }
    // The icon and the label are both raised by 6, half the panel's lip of 12.
    Label("Label", rect, text, size.y * textScale, Color::white(), true, TextAnchor::MiddleCenter,
          {0.5f, 0.5f}, {textShift, 6}, {size.x, size.y});
    // The button sits on the root while its Panel child is what a press hits, since shadow, icon
    // and label take no raycasts.
    return rect->Owner().AddComponent<tb::Button>();
}

// Sets alpha, interactability and the active flag together, so a panel that starts hidden neither
// draws nor answers, and one that starts shown does both.
tb::CanvasGroup* Group(RectTransform* rect, bool shown) {
    auto* group = rect->Owner().AddComponent<tb::CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    rect->Owner().SetActive(shown);
    return group;
}

// A progress bar's shape: a long pill with a soft highlight along its top, white to be tinted.
std::shared_ptr<tb::UiSprite> PillSprite() {
    // Made on the first call and shared by the tracks and fills of both layouts; each image adds
    // its own tint. The 14 to 1 shape is close to the 640 by 44 bars, so stretching barely
    // distorts the ends.
    static std::shared_ptr<tb::UiSprite> sprite =
        tb::UiSprite::Procedural("duel.pill", {14.0f, 1.0f}, {}, [](float ppu) {
            // At 44 pixels per unit the bitmap is 616 by 44; the minimums keep it usable at very
            // small scales.
            const int w = std::max(16, static_cast<int>(std::lround(14.0f * ppu)));
            const int h = std::max(4, static_cast<int>(std::lround(ppu)));
            tb::SdfPainter painter(w, h, 7.0f);
            painter.Fill(
                [](Vector2 p) {
                    // The corner radius equals the half height, which makes the ends full half
                    // circles, and 0.04 is left free on each side for the soft edge.
                    return tb::Sdf::RoundBox(p, {6.96f, 0.46f}, 0.46f);
                },
                Color::white());
            painter.Fill(
                [](Vector2 p) {
                    return tb::Sdf::RoundBox(p - Vector2(0.0f, 0.17f), {6.6f, 0.1f}, 0.1f);
                },
                Color(1.0f, 1.0f, 1.0f, 0.55f));
            return painter.Finish("pill");
        });
    return sprite;
}

// Carries the parts that TurnHint needs. The bar's fill is left out, as it goes by the name
// PopItChessHud::kHealthFill.
struct PlayerCard {
    Image* panel = nullptr;
    Text* status = nullptr;
};

// One player's card: name and status line over a progress bar whose fill is "HealthFill".
PlayerCard BuildPlayerCard(const std::string& name, tb::Transform* parent, Vector2 anchor, Vector2 position,
                           const std::string& title, Color color, bool upsideDown) {
    RectTransform* rect = Rect(name, parent, anchor, position, {720, 158});
    // Turns the whole card for a player sitting across the device; its children turn with it, so
    // the bar also fills from that player's left.
    if (upsideDown) rect->SetLocalRotation(tb::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    PlayerCard card;
    card.panel = Card(rect, Color::white(), 44);
    // Card made the panel a raycast target; turned off here so that a tap on a player's card can
    // still throw the dice.
    card.panel->SetRaycastTarget(false);
    Label("Name", rect, title, 46, Palette::Ink, true, TextAnchor::MiddleLeft, {0.5f, 0.5f}, {-20, 34},
          {600, 60});
    // Shares the name's box but is aligned to the other side, so the two stay apart while their
    // texts are short. It starts empty and its pointer goes to the turn hint.
    card.status = Label("Status", rect, "", 38, color, true, TextAnchor::MiddleRight, {0.5f, 0.5f}, {-20, 34},
                        {600, 60});
    RectTransform* track = Rect("Track", rect, {0.5f, 0.5f}, {0, -34}, {640, 44});
    Fill(track, PillSprite(), Palette::Track, false);
    // Has the track's exact rectangle and is created after it, so it covers the track.
    RectTransform* fillRect = Rect(PopItChessHud::kHealthFill, rect, {0.5f, 0.5f}, {0, -34}, {640, 44});
    Image* fill = Fill(fillRect, PillSprite(), color, false);
    // Filled reveals part of the sprite instead of resizing it, so the rounded end is not squashed
    // at low amounts.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(Image::Left);
    fill->SetFillAmount(0.0f);
    return card;
}

// The flag picks the titles, the hint's mode and whether the second card is turned, as the
// computer needs no card facing it.
RectTransform* BuildLayout(const std::string& name, tb::Transform* parent, bool computer) {
    RectTransform* layout = Stretch(name, parent);
    auto* hint = layout->Owner().AddComponent<TurnHint>();
    hint->computer = computer;
    // Moved 60 to the right to leave room for the back button, which sits at the same height in
    // the left corner.
    const PlayerCard one = BuildPlayerCard("Player1", layout, {0.5f, 0.0f}, {60, 254},
                                           computer ? "You" : "Player 1", Palette::Player1, false);
    const PlayerCard two = BuildPlayerCard("Player2", layout, {0.5f, 1.0f}, {0, -336},
                                           computer ? "Computer" : "Player 2", Palette::Player2, !computer);
    // Index 0 is player 1 and index 1 player 2, in the same order in both arrays.
    hint->cards = {one.panel, two.panel};
    hint->status = {one.status, two.status};
    return layout;
}

void BuildModePanel(PopItChessHud& hud, tb::Transform* canvas) {
    RectTransform* panel = Stretch("ModePanel", canvas);
    hud._hudGameMode = Group(panel, true);
    Heading("Title", panel, "Pop-It Dice Duel", 100, Palette::Ink, {0.5f, 1.0f}, {0, -300});
    Heading("Tagline", panel, "Roll the dice, pop your half first!", 44, Palette::SoftInk, {0.5f, 1.0f},
            {0, -398});

    RectTransform* card = Rect("BoardCard", panel, {0.5f, 0.5f}, {0, 30}, {880, 880});
    Card(card, Color(1.0f, 1.0f, 1.0f, 0.94f), 64);
    Label("Heading", card, "Choose a board", 50, Palette::SoftInk, true, TextAnchor::MiddleCenter,
          {0.5f, 1.0f}, {0, -72}, {800, 70});
    RectTransform* icon = Rect("Icon", card, {0.5f, 0.5f}, {0, 6}, {420, 660});
    // Built without a sprite, since the picture depends on the chosen board; keeping the aspect
    // fits boards of other shapes into the 420 by 660 box.
    Image* iconImage = Fill(icon, nullptr, Color::white(), false);
    iconImage->SetPreserveAspect(true);
    hud._iconGamePlay = iconImage;
    hud.txt_BoardName = Label("BoardName", card, "", 60, Palette::Ink, true, TextAnchor::MiddleCenter,
                              {0.5f, 0.0f}, {0, 78}, {800, 80});
    // Mirrored about the card's centre: at 350 out and 130 wide, a button's outer edge is at 415,
    // inside the card's half width of 440.
    hud.btnPrevious = toykit::ToyUi::PictureButton("Previous", card, {-350, 6}, 130, Palette::Purple,
                                                   tb::Sprites::Get(tb::Icon::ArrowLeft));
    hud.btnNext = toykit::ToyUi::PictureButton("Next", card, {350, 6}, 130, Palette::Purple,
                                               tb::Sprites::Get(tb::Icon::ArrowRight));

    hud.btn_Dual =
        TextButton("ButtonDual", panel, {0.5f, 0.0f}, {-222, 420}, {412, 176}, Palette::Blue, "2 Players");
    // The longer caption gets a smaller scale, 0.27 * 176 = 47.5 against 52.8 for its neighbour.
    // The buttons stand 444 apart and are 412 wide, which leaves a gap of 32.
    hud.btn_Computer = TextButton("ButtonComputer", panel, {0.5f, 0.0f}, {222, 420}, {412, 176},
                                  Palette::Coral, "Vs Computer", nullptr, 0.27f);
}

void BuildPlayPanel(PopItChessHud& hud, tb::Transform* canvas) {
    RectTransform* panel = Stretch("PlayPanel", canvas);
    hud._hudPlay = Group(panel, false);
    // Both layouts are built and left active inside the hidden panel, so choosing between them is
    // up to the code that starts a game.
    BuildLayout("Computer", panel, true);
    BuildLayout("Dual", panel, false);

    // The pops left, big over the strip where the dice landed, on a disc that grows with it. The
    // circle icon fills 0.8 / 1.1 of its square, so the number sits a little above the disc's
    // centre and its caption below, both inside the disc; they scale about the disc's centre.
    const Vector2 centre(-112, -30);
    // At this size the visible circle is 236 * 0.8 / 1.1, about 172 across, and the digits and
    // caption have to fit within that.
    constexpr float kBadge = 236;
    constexpr float kDigitsLift = 16;
    // Created before the number so that it draws beneath the digits.
    RectTransform* badge = Rect("PopsBadge", panel, {1.0f, 0.5f}, centre, {kBadge, kBadge});
    Fill(badge, tb::Sprites::Get(tb::Icon::Circle), Color::white(), false);
    constexpr float kDigitsHeight = 110;
    RectTransform* number = Rect("NumberDice", panel, {1.0f, 0.5f}, centre, {190, kDigitsHeight});
    // The pivot height is 0.5 - 16 / 110, about 0.35, so with the pivot placed on the disc's
    // centre the digits' middle stands 16 above it and scaling still runs about the disc's centre.
    number->SetPivot({0.5f, 0.5f - kDigitsLift / kDigitsHeight});
    number->SetAnchoredPosition(centre);
    Text* text = number->Owner().AddComponent<Text>();
    text->SetFontSize(84);
    text->SetFontStyle(Text::FontStyle::Bold);
    text->SetColor(Palette::Ink);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    // A child of the number, so it grows and shrinks with it. The digits' box ends 39 below the
    // disc's centre, and 4 more puts the caption's middle 43 below.
    Label("Caption", number, "to pop", 28, Palette::SoftInk, true, TextAnchor::MiddleCenter, {0.5f, 0.0f},
          {0, -4}, {190, 40});
    // Both start at zero scale, so neither shows until there is a number to pop.
    number->SetLocalScale(tb::Vector3::zero());
    badge->SetLocalScale(tb::Vector3::zero());
    // The disc cannot be the number's child, since it would then draw over the digits, so it stays
    // a sibling and takes its scale from its leader.
    badge->Owner().AddComponent<ScaleFollower>()->leader = number;
    hud.txt_NumberDice = text;

    hud.btn_backPlay = toykit::ToyUi::PictureButton("ButtonBack", panel, {0, 0}, 128, Palette::Purple,
                                                    tb::Sprites::Get(tb::Icon::ArrowLeft));
    auto* back = static_cast<RectTransform*>(&hud.btn_backPlay->GetTransform());
    // The helper gives the button its own anchors. They are moved to the lower left corner before
    // the position is set, because the position is measured from them.
    back->SetAnchors({0, 0}, {0, 0});
    back->SetAnchoredPosition({104, 254});
}

// Soft golden rays fading out from the centre, to turn slowly behind the winner's star.
std::shared_ptr<tb::UiSprite> BurstSprite() {
    // Made once, on the first call, and kept for later ones.
    static std::shared_ptr<tb::UiSprite> sprite =
        tb::UiSprite::Procedural("duel.burst", {1, 1}, {}, [](float ppu) {
            const int px = std::max(16, static_cast<int>(std::lround(ppu)));
            tb::SdfPainter painter(px, px, 1.0f);
            painter.FillShaded([](Vector2 p) { return tb::Sdf::Circle(p, 0.99f); },
                               [](Vector2 p) {
                                   const float r = tb::Sdf::Length(p);
                                   // The sine completes ten cycles around the circle, giving ten
                                   // rays; a whole number of cycles hides the seam where the angle
                                   // jumps from pi to -pi.
                                   const float ray = std::sin(std::atan2(p.y, p.x) * 10.0f);
                                   // Softens each ray's side: a sine of -0.2 or less gives 0, 0
                                   // gives 0.5, and 0.2 or more gives 1.
                                   const float edge = std::clamp((ray + 0.2f) / 0.4f, 0.0f, 1.0f);
                                   const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
                                   // The squared fade thins the rays quickly outward: halfway to
                                   // the rim a full ray has an alpha of 0.55 * 0.25, about 0.14.
                                   return Color(1.0f, 0.84f, 0.35f, 0.55f * edge * fade * fade);
                               });
            // The empty background keeps the gold colour at zero alpha, so blending at the edges
            // does not bring in a dark fringe.
            return painter.Finish("burst", Color(1.0f, 0.84f, 0.35f, 0.0f));
        });
    return sprite;
}

// One end screen: a card with a picture (over turning rays for a win), the headline, a line
// under it and the two buttons.
RectTransform* BuildEndScreen(const std::string& name, tb::Transform* parent,
                              std::shared_ptr<tb::UiSprite> picture, const std::string& line, bool burst,
                              Text*& headline, tb::Button*& home, tb::Button*& replay) {
    // Hands the headline and the two buttons back through its reference parameters, and leaves the
    // screen inactive so that the end panel can fade in without it.
    RectTransform* screen = Stretch(name, parent);
    RectTransform* card = Rect("Card", screen, {0.5f, 0.5f}, {0, 20}, {860, 900});
    Card(card, Color::white(), 64);
    if (burst) {
        // Made before the picture and centred on the same point, so the star covers the middle of
        // the rays. As a sibling, it can spin without turning the star.
        RectTransform* rays = Rect("Burst", card, {0.5f, 0.5f}, {0, 250}, {470, 470});
        Fill(rays, BurstSprite(), Color::white(), false);
        rays->Owner().AddComponent<Spinner>();
    }
    RectTransform* art = Rect("Picture", card, {0.5f, 0.5f}, {0, 250}, {320, 320});
    Fill(art, std::move(picture), Color::white(), false)->SetPreserveAspect(true);
    headline = Label("Headline", card, "", 80, Palette::Ink, true, TextAnchor::MiddleCenter, {0.5f, 0.5f},
                     {0, 20}, {780, 110});
    // Names differ in length ("Player 2 wins!", "The computer wins"): shrink to fit the card.
    headline->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    // The size may drop from 80 to 40 to fit the 780 wide box. Label's overflow setting is
    // replaced first, because overflowing text has no width to be fitted to.
    headline->SetBestFit(true, 40, 80);
    Label("Line", card, line, 44, Palette::SoftInk, false, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, -80},
          {800, 60});
    home = TextButton("ButtonHome", card, {0.5f, 0.5f}, {-196, -290}, {340, 160}, Palette::Blue, "Home",
                      tb::Sprites::Get(tb::Icon::Home));
    replay = TextButton("ButtonReplay", card, {0.5f, 0.5f}, {196, -290}, {340, 160}, Palette::Green, "Replay",
                        tb::Sprites::Get(tb::Icon::Retry));
    screen->Owner().SetActive(false);
    return screen;
}

// The panel's dim takes raycasts, so while it is up presses stop there and do not reach what lies
// below.
void BuildEndPanel(PopItChessHud& hud, tb::Transform* canvas) {
    RectTransform* panel = Stretch("EndPanel", canvas);
    // The dim belongs to the panel itself: its children are the two screens, shown after the fade.
    Fill(panel, nullptr, Palette::Dim, false, true);
    hud._hudEnd = Group(panel, false);
    Text* win = nullptr;
    Text* lose = nullptr;
    // Plain locals for BuildEndScreen to write through, in the order home and replay for the win
    // screen, then home and replay for the other.
    tb::Button* button[4] = {};
    BuildEndScreen("Win", panel, tb::Sprites::GoldStar(), "Every bubble of your half popped!", true, win,
                   button[0], button[1]);
    BuildEndScreen("Lose", panel, tb::Sprites::GetFace(tb::Face::Upset), "Its half popped first. Again?",
                   false, lose, button[2], button[3]);
    hud.txt_Win = win;
    hud.txt_Lose = lose;
    hud.btn_HomeWin = button[0];
    hud.btn_ReplayWin = button[1];
    hud.btn_HomeLose = button[2];
    hud.btn_ReplayLose = button[3];
}

}  // namespace

// The panels are siblings built in this order, so the end panel's dim draws over the play panel.
// The HUD component belongs to the canvas's object, and the caller gets a plain pointer to it.
PopItChessHud* BuildHud() {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("DuelCanvas");
    auto* hud = canvas->Owner().AddComponent<PopItChessHud>();
    BuildModePanel(*hud, &canvas->GetTransform());
    BuildPlayPanel(*hud, &canvas->GetTransform());
    BuildEndPanel(*hud, &canvas->GetTransform());
    return hud;
}

}  // namespace Game_PopItDice
