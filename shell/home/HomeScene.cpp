/*
 * Builds the home scene in code: a camera, then the background, then one object that carries the
 * two controllers. The background is a canvas of its own at a negative sort order, holding a
 * gradient and nine rings. Each ring's rectangle goes to the field's FloatingBubbles together with
 * three random numbers and its starting x.
 */
#include "shell/home/HomeScene.h"

#include <string>

#include "platform/base/Rng.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/common/ShellPalette.h"
#include "shell/common/ShellUi.h"
#include "shell/common/UiGradient.h"
#include "shell/home/FloatingBubbles.h"
#include "shell/launch/GameLoadReward.h"
#include "shell/launch/UIMain.h"

namespace {

constexpr int kBackgroundSortOrder = -10;
constexpr int kBubbles = 9;

void BuildBackground() {
    tb::SceneObject* canvasObject = tb::SceneObject::CreateWith<tb::RectTransform>("HomeBackground");
    ShellUi::AddCanvas(*canvasObject, kBackgroundSortOrder);
    tb::RectTransform* sky = ShellUi::Stretch("Sky", &canvasObject->GetTransform());
    sky->Owner().AddComponent<UiGradient>()->SetColors(ShellPalette::SkyTop, ShellPalette::SkyBottom);
    // The gradient fills the whole canvas, so it must not be a target for touches.
    sky->Owner().GetComponent<UiGradient>()->SetRaycastTarget(false);

    // The field has no height and lies along the bottom edge, so a bubble's y counts up from there
    // and its x from the middle.
    tb::RectTransform* field =
        ShellUi::Rect("Bubbles", &canvasObject->GetTransform(), {0, 0}, {1, 0}, {}, {0, 0}, {0.5f, 0});
    auto* bubbles = field->Owner().AddComponent<FloatingBubbles>();
    // A fixed seed: the background looks the same on every run, which keeps screenshots stable.
    tb::Rng rng;
    rng.InitState(20240611u);
    for (int i = 0; i < kBubbles; ++i) {
        // Each bubble takes seven draws from the one sequence, and the braced list below makes its
        // draws from left to right. Adding, dropping or moving a draw changes the bubbles that
        // follow too.
        const float size = rng.Range(70.0f, 230.0f);
        const float x = rng.Range(-470.0f, 470.0f);
        const float y = rng.Range(0.0f, 2300.0f);
        tb::RectTransform* r =
            ShellUi::Rect("Bubble" + std::to_string(i), field, {0.5f, 0}, {0.5f, 0}, {x, y}, {size, size});
        tb::Image* img = r->Owner().AddComponent<tb::Image>();
        img->SetSprite(tb::Sprites::Get(tb::Icon::Ring));
        img->SetColor(tb::Color(1, 1, 1, rng.Range(0.18f, 0.35f)));
        img->SetRaycastTarget(false);
        bubbles->bubbles.push_back(
            {r, rng.Range(18.0f, 46.0f), rng.Range(12.0f, 40.0f), rng.Range(0.0f, 6.28f), x});
    }
}

}  // namespace

void BuildHomeScene(tb::Scene&) {
    tb::SceneObject* cameraObject = tb::SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<tb::Camera>();
    camera->SetClearFlags(tb::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(ShellPalette::SkyBottom);
    camera->SetOrthographic(true);

    BuildBackground();

    tb::SceneObject* main = tb::SceneObject::Create("UIMain");
    main->AddComponent<UIMain>();
    main->AddComponent<GameLoadReward>();
}
