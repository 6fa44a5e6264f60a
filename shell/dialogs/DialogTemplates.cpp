/*
 * Builds the object trees of the three dialogs and ties their parts to the dialog components. The
 * two modal ones start from ModalRoot, while the text pop-up makes its own root without a
 * backdrop. They are built in their hidden state, with the panel at scale 0 or the group at alpha
 * 0, so that the first show animates from nothing. The rate dialog's slider and buttons get their
 * listeners here; the message dialog adds its own in Start.
 */
#include "shell/dialogs/DialogTemplates.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/common/ShellPalette.h"
#include "shell/common/ShellUi.h"
#include "shell/common/UiParticles.h"
#include "shell/dialogs/DialogPopUpTextAnimation.h"
#include "shell/dialogs/DialogTextPopUp.h"
#include "shell/dialogs/Dialog_Message.h"
#include "shell/dialogs/Dialog_Rate.h"

namespace {

using tb::Color;
using tb::Image;
using tb::RectTransform;
using tb::Vector2;

// Five stars of 150 make a slider 750 wide, so a step of 0.2 ends exactly where one star's slot
// meets the next.
constexpr float kStarPitch = 150;
constexpr int kStars = 5;

// The root of a modal dialog: a dimmed backdrop that takes every touch, and the panel that the
// dialog animation scales (0 at first, so the first show grows it).
template <class TDialog>
TDialog* ModalRoot(const std::string& name, DialogIndex index, tb::Transform* parent, Vector2 panelSize,
                   RectTransform*& body) {
    RectTransform* root = ShellUi::Stretch(name, parent);
    root->Owner().AddComponent<Image>()->SetColor(ShellPalette::Dim);
    // The content goes into a body inside the panel. Callers get the body back through the
    // reference and reach the panel as its parent.
    RectTransform* panel = ShellUi::Centred("Panel", root, {0, 40}, panelSize);
    panel->SetLocalScale({0, 0, 1});
    ShellUi::Shadow(panel, 70, 22, 16, 0.35f);
    body = ShellUi::Stretch("Body", panel);
    ShellUi::Panel(body, ShellPalette::Card, 70);
    // The animation belongs on the panel: on the root it would scale the backdrop too, and the
    // dimming would no longer cover the screen.
    auto* animation = panel->Owner().AddComponent<BaseDialogAnimation>();
    TDialog* dialog = root->Owner().AddComponent<TDialog>();
    dialog->index = index;
    dialog->baseDialogAnimation = animation;
    return dialog;
}

tb::Text* TopText(const std::string& name, tb::Transform* parent, const std::string& text, float top,
                  float height, float size, Color color, bool bold) {
    // The box hangs `top` units below the parent's upper edge and is 120 narrower than the parent,
    // 60 on each side. In the 900 wide rate dialog the text gets 780. The label is a child of this
    // box, so the returned text is not on the object called `name`.
    RectTransform* rt = ShellUi::Rect(name, parent, {0, 1}, {1, 1}, {0, -top}, {-120, height}, {0.5f, 1});
    tb::Text* label = ShellUi::Label("Text", rt, text, size, color, bold);
    return label;
}

tb::Button* CloseButton(tb::Transform* panel) {
    return ShellUi::RoundButton("ButtonClose", panel, {1, 1}, {-40, -40}, 110, ShellPalette::Coral,
                                tb::Icon::Close);
}

// A row of five stars, `pitch` apart, starting at the left edge of `parent`.
void StarRow(tb::Transform* parent, bool gold) {
    for (int i = 0; i < kStars; ++i) {
        // The half pitch centres each star in its slot: 75, 225, 375, 525 and 675.
        // Dialog_Rate::BurstAtStar works out the same centres from the slider's width, so the two
        // must change together.
        RectTransform* slot = ShellUi::Rect("Star" + std::to_string(i + 1), parent, {0, 0.5f}, {0, 0.5f},
                                            {kStarPitch * (static_cast<float>(i) + 0.5f), 0}, {128, 128});
        Image* star = slot->Owner().AddComponent<Image>();
        // The stars lie over the slider's touch area and must not take the touches meant for it.
        star->SetRaycastTarget(false);
        star->SetPreserveAspect(true);
        if (gold) {
            star->SetSprite(tb::Sprites::GoldStar());
        } else {
            star->SetSprite(tb::Sprites::Get(tb::Icon::Star));
            star->SetColor(Color(0.80f, 0.80f, 0.90f));
        }
    }
}

void StarBurst(UiParticles& particles) {
    tb::ParticleSystem& system = particles.System();
    system.shape = tb::ParticleSystem::Shape::Sphere;
    system.shapeRadius = 20;
    system.startSpeed = {260, 620};
    system.startLifetime = {0.35f, 0.7f};
    system.startSize = {22, 46};
    system.startRotation = {0, 360};
    system.duration = 0.1f;
    system.bursts = {{0.0f, 18, 1, 0.01f}};
    system.startColor = {Color(1.0f, 0.84f, 0.30f), Color(1.0f, 0.62f, 0.40f)};
    // The particles stay opaque for the first 60% of their life and then fade out, while they
    // shrink steadily to 0.4 of their size.
    system.colorOverLifetime =
        tb::Gradient({{0, Color::white()}, {1, Color::white()}}, {{0, 1}, {0.6f, 1}, {1, 0}});
    system.sizeOverLifetime = tb::AnimationCurve::Linear(0, 1, 1, 0.4f);
    particles.SetSprite(tb::Sprites::GoldStar());
}

}  // namespace

tb::SceneObject* BuildDialogRate(tb::Transform* parent) {
    RectTransform* body = nullptr;
    Dialog_Rate* dialog =
        ModalRoot<Dialog_Rate>("DialogRate", DialogIndex::DialogRate, parent, {900, 940}, body);

    ShellUi::Picture("Face", body, tb::Sprites::GetFace(tb::Face::Relaxed), {0, 400}, {250, 250});
    TopText("Title", body, "Enjoying Tamblo?", 190, 100, 68, ShellPalette::Ink, true);
    TopText("Body", body, "Tap the stars to rate the toys.", 300, 130, 42, ShellPalette::SoftInk, false);

    RectTransform* sliderRect =
        ShellUi::Rect("Stars", body, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {kStarPitch * kStars, 150});
    // An invisible image over the whole row, so that the gaps between the stars take touches as
    // well.
    Image* hit = sliderRect->Owner().AddComponent<Image>();
    hit->SetColor(Color(1, 1, 1, 0));
    RectTransform* empty = ShellUi::Stretch("Empty", sliderRect);
    StarRow(empty, false);
    // The slider sizes this rect to its value and the mask cuts off what lies beyond: at 0.6 it is
    // 450 wide and three gold stars show over the grey row.
    RectTransform* fill = ShellUi::Rect("Fill", sliderRect, {0, 0}, {1, 1}, {}, {}, {0, 0.5f});
    fill->Owner().AddComponent<tb::RectMask>();
    // Held to the left edge at the full 750, so the gold stars stay exactly over the grey ones
    // while the fill changes width.
    RectTransform* gold =
        ShellUi::Rect("Gold", fill, {0, 0}, {0, 1}, {}, {kStarPitch * kStars, 0}, {0, 0.5f});
    StarRow(gold, true);
    auto* slider = sliderRect->Owner().AddComponent<tb::Slider>();
    slider->SetFillRect(fill);
    slider->SetTargetGraphic(hit);
    // The dialog opens with five stars lit, and without a notification, so nothing snaps or bursts
    // before the player touches the row. A player who presses Rate at once has rated five.
    slider->SetValueWithoutNotify(1.0f);
    slider->onValueChanged.AddPersistentListener(dialog, [dialog](float v) { dialog->OnValueChange(v); });
    dialog->_sliderStar = slider;

    // The burst sits at the star just lit; the dialog moves it there.
    RectTransform* burst = ShellUi::Rect("Burst", sliderRect, {0, 0.5f}, {0, 0.5f}, {}, {10, 10});
    UiParticles* particles = burst->Owner().AddComponent<UiParticles>();
    StarBurst(*particles);
    dialog->uiParticles = particles;

    tb::Button* rate = ShellUi::PillButton("ButtonRate", body, {0.5f, 0}, {0, 150}, {520, 150},
                                           ShellPalette::Green, "Rate", 60);
    rate->onClick.AddPersistentListener(dialog, [dialog] { dialog->RateOnclick(); });
    tb::Button* close = CloseButton(body->Parent());
    close->onClick.AddPersistentListener(dialog, [dialog] { dialog->HideRate(); });
    return &dialog->Owner();
}

tb::SceneObject* BuildDialogMessage(tb::Transform* parent) {
    RectTransform* body = nullptr;
    Dialog_Message* dialog =
        ModalRoot<Dialog_Message>("DialogMessage", DialogIndex::DialogMessage, parent, {880, 700}, body);
    // The texts stay empty here; Dialog_Message::OnSetup fills them at each show.
    dialog->_txt_Title = TopText("Title", body, "", 70, 110, 64, ShellPalette::Ink, true);
    tb::Text* text = TopText("Body", body, "", 200, 240, 44, ShellPalette::SoftInk, false);
    dialog->_txt_Body = text;
    dialog->btn_Action = ShellUi::PillButton("ButtonAction", body, {0.5f, 0}, {0, 130}, {480, 140},
                                             ShellPalette::Blue, "OK", 56);
    dialog->btn_Close = CloseButton(body->Parent());
    return &dialog->Owner();
}

tb::SceneObject* BuildDialogTextPopUp(tb::Transform* parent) {
    RectTransform* root = ShellUi::Stretch("DialogTextPopUp", parent);
    auto* group = root->Owner().AddComponent<tb::CanvasGroup>();
    group->SetAlpha(0);
    // The pop-up lies over the whole screen, so it has to let touches through to whatever is below
    // it.
    group->SetBlocksRaycasts(false);
    auto* animation = root->Owner().AddComponent<DialogPopUpTextAnimation>();
    animation->_canvasGroup = group;
    DialogTextPopUp* dialog = root->Owner().AddComponent<DialogTextPopUp>();
    dialog->index = DialogIndex::DialogTextPopUp;
    dialog->baseDialogAnimation = animation;

    RectTransform* pill = ShellUi::Centred("Text", root, {0, -120}, {860, 130});
    ShellUi::Panel(pill, Color(0.16f, 0.12f, 0.34f, 0.88f), 65)->SetRaycastTarget(false);
    dialog->_textPopUp = ShellUi::Label("Label", pill, "", 46, Color::white());
    // The float moves the pill and not the label, so the background travels with the text.
    dialog->_rectText = pill;
    return &root->Owner();
}
