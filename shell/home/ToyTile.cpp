/*
 * Builds a toy's tile from its catalogue entry. The outer rect carries the button, the launch and,
 * for a locked toy, the reward lock; the drawn parts hang in a body beneath it, so hiding them
 * leaves those components in place. BuildToyTile copies the entry's values into the launch and
 * gives the lock the badge that LockBadge draws.
 */
#include "shell/home/ToyTile.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/common/ShellPalette.h"
#include "shell/common/ShellUi.h"
#include "shell/home/ToyEntry.h"
#include "shell/home/ToyIcons.h"
#include "shell/launch/ButtonRewardUnlock.h"
#include "shell/launch/ButtonUI.h"

namespace {

using tb::Color;
using tb::RectTransform;

constexpr float kRadius = 64;

void LockBadge(RectTransform* tile, ButtonRewardUnlock& lock) {
    RectTransform* badge = ShellUi::Rect("Lock", tile, {1, 1}, {1, 1}, {-22, -22}, {164, 82}, {1, 1});
    // The radius of 41 is half the badge's height of 82, which makes its ends full half circles.
    ShellUi::Panel(badge, Color(0.18f, 0.14f, 0.36f, 0.82f), 41);
    ShellUi::IconImage("Padlock", badge, tb::Icon::Lock, {-35, 2}, 54);
    ShellUi::IconImage("Video", badge, tb::Icon::Play, {36, 2}, 46, ShellPalette::Yellow);
    lock._spriteLock = &badge->Owner();
}

}  // namespace

ButtonUI* BuildToyTile(const ToyEntry& toy, size_t position, tb::Transform* parent) {
    // Colours repeat when the palette runs out: a position equal to the palette's size gets the
    // first colour again.
    const Color colour = ShellPalette::Tiles[position % ShellPalette::Tiles.size()];
    RectTransform* tile =
        ShellUi::Rect("Toy_" + toy.sceneName, parent, {0, 1}, {0, 1}, {}, {460, 440}, {0, 1});
    // Everything drawn sits in the body, so the menu can stop drawing a tile out of sight.
    RectTransform* body = ShellUi::Stretch("Body", tile);
    ShellUi::Shadow(body, kRadius, 16, 12, 0.28f);
    RectTransform* face = ShellUi::Stretch("Face", body);
    tb::Image* panel = ShellUi::Panel(face, colour, kRadius, 18);

    ShellUi::Picture("Picture", face, ToyIcons::Get(toy.picture), {0, 46}, {240, 240});
    RectTransform* name = ShellUi::Rect("Name", face, {0, 0}, {1, 0}, {0, 36}, {-40, 110}, {0.5f, 0});
    tb::Text* label = ShellUi::ShadowedLabel("Label", name, toy.displayName, 50);
    // A long name shrinks from size 50 to no less than 30.
    label->SetBestFit(true, 30, 50);
    if (toy.feedsCalmMeter) {
        ShellUi::Picture("Calm", face, tb::Sprites::GetFace(tb::Face::Relaxed), {-160, 150}, {84, 84});
    }

    auto* button = tile->Owner().AddComponent<tb::Button>();
    button->SetTargetGraphic(panel);
    button->SetPressScale(0.95f);
    ButtonUI* launch = tile->Owner().AddComponent<ButtonUI>();
    launch->nameChange = toy.sceneName;
    // An index of -1 makes StartToy load the scene by nameChange instead.
    launch->numberScene = toy.buildIndex;
    launch->IsContainStressOut = toy.feedsCalmMeter;
    launch->btn_Scene = button;
    if (toy.Locked()) {
        auto* lock = tile->Owner().AddComponent<ButtonRewardUnlock>();
        lock->nameLock = toy.lockName;
        LockBadge(face, *lock);
        // Built hidden, because the lock is not read until its first frame and an unlocked toy
        // must not show a badge before that.
        lock->_spriteLock->SetActive(false);
    }
    return launch;
}
