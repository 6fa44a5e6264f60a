/*
 * Builds the play overlay's object tree and hands the pieces that move or change to the PlayView
 * on its root. BuildPlayView makes the root and a safe-area rect, then hangs the meter, the
 * settings list and the two round buttons from that rect. BuildMeter leaves the meter empty and
 * out of sight; the bar's fill amount is itself the meter's value, so it has to start at 0.
 */
#include "shell/play/PlayViewTemplate.h"

#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/boot/MySafeArea.h"
#include "shell/common/SettingsListTemplate.h"
#include "shell/common/ShellPalette.h"
#include "shell/common/ShellSprites.h"
#include "shell/common/ShellUi.h"
#include "shell/common/UiParticles.h"
#include "shell/play/PlayView.h"
#include "shell/views/ViewRoot.h"

namespace {

using tb::Color;
using tb::Image;
using tb::RectTransform;
using tb::Vector2;

constexpr float kTopRow = -110;
constexpr float kButtonSize = 150;
constexpr float kTrackWidth = 520;
constexpr float kFaceSize = 124;

void FaceBurst(UiParticles& particles) {
    tb::ParticleSystem& system = particles.System();
    system.shape = tb::ParticleSystem::Shape::Sphere;
    system.shapeRadius = 30;
    system.startSpeed = {240, 560};
    system.startLifetime = {0.4f, 0.7f};
    system.startSize = {26, 48};
    system.startRotation = {0, 360};
    system.duration = 0.1f;
    system.bursts = {{0.0f, 16, 1, 0.01f}};
    // Gold stars with a few pink and mint ones, so the burst reads on light and dark toys alike.
    system.startColor = {Color(1.0f, 1.0f, 1.0f), Color(1.0f, 0.62f, 0.80f)};
    // White at both ends leaves the start colours alone. Only the alpha changes: full until 55% of
    // a star's life, then fading to nothing.
    system.colorOverLifetime =
        tb::Gradient({{0, Color::white()}, {1, Color::white()}}, {{0, 1}, {0.55f, 1}, {1, 0}});
    system.sizeOverLifetime = tb::AnimationCurve::Linear(0, 1, 1, 0.35f);
    particles.SetSprite(tb::Sprites::GoldStar());
}

// The calm meter: a pill track whose fill is the value, and the face riding on the fill's end.
void BuildMeter(PlayView& view, RectTransform* bar) {
    // Anchored to the middle of the top edge, so the positive kMeterHiddenY is above the screen
    // and the negative kMeterShownY is on it.
    RectTransform* holder = ShellUi::Rect("StressOut", bar, {0.5f, 1}, {0.5f, 1},
                                          {0, PlayView::kMeterHiddenY}, {kTrackWidth + 80, 150});
    RectTransform* track = ShellUi::Centred("Track", holder, {0, 0}, {kTrackWidth, 64});
    ShellUi::Shadow(track, 32, 10, 6, 0.25f);
    RectTransform* trackFace = ShellUi::Stretch("Face", track);
    ShellUi::Panel(trackFace, Color(1, 1, 1, 0.9f), 32)->SetRaycastTarget(false);
    RectTransform* fillRect = ShellUi::Stretch("Fill", trackFace, 8, 8, 8, 8);
    Image* fill = fillRect->Owner().AddComponent<Image>();
    // The inset of 8 on each side turns the 520 by 64 track into a 504 by 48 bar, the size this
    // sprite is made for; change the two together.
    fill->SetSprite(ShellSprites::Bar({kTrackWidth - 16, 48}, 24));
    fill->SetColor(ShellPalette::Coral);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(Image::Left);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);

    RectTransform* icon = ShellUi::Centred("Icon", holder, {-kTrackWidth / 2, 0}, {kFaceSize, kFaceSize});
    ShellUi::Picture("Halo", icon, tb::Sprites::Get(tb::Icon::Circle), {0, -2},
                     {kFaceSize + 16, kFaceSize + 16}, Color(1, 1, 1, 0.95f));
    Image* face =
        ShellUi::Picture("Face", icon, tb::Sprites::GetFace(tb::Face::Angry), {}, {kFaceSize, kFaceSize});
    // A child of the icon, so the burst goes off wherever the face has travelled.
    RectTransform* burst = ShellUi::Centred("Burst", icon, {}, {10, 10});
    UiParticles* particles = burst->Owner().AddComponent<UiParticles>();
    FaceBurst(*particles);

    view._rectStressOut = holder;
    view._imgStressOut = fill;
    view._imgIcon = face;
    view._rectIcon = icon;
    view._parEffect = particles;
    // In order from an empty meter to a full one. Field and face names differ: _sprSad holds
    // Upset, for example.
    view._sprAngry = tb::Sprites::GetFace(tb::Face::Angry);
    view._sprSad = tb::Sprites::GetFace(tb::Face::Upset);
    view._sprSmile = tb::Sprites::GetFace(tb::Face::Uneasy);
    view._sprFun = tb::Sprites::GetFace(tb::Face::Neutral);
    view._sprLaugh = tb::Sprites::GetFace(tb::Face::Content);
    view._sprRelax = tb::Sprites::GetFace(tb::Face::Relaxed);
    // The face's place at value 0 and at value 1. In between, x runs in proportion, so 0.5 is the
    // track's middle, x = 0.
    view._anchorPosLeft = {-kTrackWidth / 2, 0};
    view._anchorPosRight = {kTrackWidth / 2, 0};
    // The colours run against the positions: _colorRight, the Coral the fill starts with, belongs
    // to an empty bar and _colorLeft to a full one.
    view._colorLeft = ShellPalette::Green;
    view._colorMiddle = ShellPalette::Yellow;
    view._colorRight = ShellPalette::Coral;
}

}  // namespace

tb::SceneObject* BuildPlayView(tb::Transform* parent) {
    PlayView* view = MakeViewRoot<PlayView>(ViewIndex::PlayView, parent);
    RectTransform* safe = ShellUi::Stretch("SafeArea", &view->GetTransform());
    safe->Owner().AddComponent<MySafeArea>();

    BuildMeter(*view, safe);
    // The switches' fold-out under the settings button: the panel grows down from behind it.
    SettingsList::BuildInto(*view, safe, {-40 - kButtonSize / 2, kTopRow}, 104);
    view->btn_Home = ShellUi::RoundButton("ButtonHome", safe, {0, 1}, {40 + kButtonSize / 2, kTopRow},
                                          kButtonSize, ShellPalette::Blue, tb::Icon::Home);
    // The same offset as the list's, x = -(40 + 75) = -115, keeps the panel lined up with this
    // button; adding the button later puts it in front.
    view->btn_Setting = ShellUi::RoundButton("ButtonSetting", safe, {1, 1}, {-40 - kButtonSize / 2, kTopRow},
                                             kButtonSize, ShellPalette::Purple, tb::Icon::Gear);
    return &view->Owner();
}
