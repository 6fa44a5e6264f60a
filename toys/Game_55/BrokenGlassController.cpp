/*
 * Puts a crack on the pane under a held pointer, then fades it and keeps it for reuse. Update
 * decides whether a press belongs to the UI and UserInput does the rest: it takes a crack from
 * GetPooling, starts the wait until the next one, and starts the fade whose end returns the crack
 * to the pool. _canTouch is the gate between cracks, closed by each one and opened by the timer.
 */
#include "toys/Game_55/BrokenGlassController.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_55 {

void BrokenGlassController::Update() {
    // Sampled only as the press begins: a press from a button stays ignored when it slides onto
    // the glass, and one from the glass goes on cracking over a button.
    if (tb::Input::PointerDown()) pressOnUi_ = tb::Input::IsPointerOverUI();
    UserInput();
    if (tb::Input::PointerUp()) pressOnUi_ = false;
}

void BrokenGlassController::UserInput() {
    if (!tb::Input::PointerHeld() || !_canTouch || pressOnUi_) return;
    const tb::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const tb::Vector3 screen = tb::Input::PointerPosition();
    // Only x and y are kept. With an orthographic camera they are the same at any depth, so the
    // near plane serves.
    const tb::Vector3 p = camera->ScreenToWorldPoint({screen.x, screen.y, camera->NearClipPlane()});
    _canTouch = false;
    tb::SceneObject* crack = GetPooling({p.x, p.y, 0.0f});
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
    toykit::ToyFeedback::HapticTap();

    // A tween with an empty setter, used as a timer. It starts even when no crack could be made,
    // so the gate opens again.
    tb::Tweens::Value(0.0f, 1.0f, timeNextTouch, [](float) {})
        .SetTarget(this)
        .OnComplete(toykit::Weak(this, [](BrokenGlassController& c) { c._canTouch = true; }));

    auto* sprite = crack ? crack->GetComponent<tb::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    // The fade is the sprite's own tween: a crack destroyed with the scene drops it unplayed.
    tb::Ref<tb::SceneObject> faded(crack);
    // Weak references, because the crack may be destroyed during the four seconds of the fade.
    tb::Ref<tb::SpriteRenderer> tint(sprite);
    // Only this completion refills the pool. At 0.35 s a crack, a held finger has about twelve
    // fading before the first comes back. The colour is reset because the fade leaves alpha 0, and
    // a reused crack would be invisible.
    tb::Tweens::Fade(*sprite, 0.0f, kFadeSeconds)
        .OnComplete(toykit::Weak(this, [faded, tint](BrokenGlassController& c) {
            tb::SceneObject* o = faded.Get();
            if (!o) return;
            o->SetActive(false);
            c.poolingObject.push_back(faded);
            if (tb::SpriteRenderer* s = tint.Get()) s->SetColor(tb::Color(1, 1, 1, 1));
        }));
}

tb::SceneObject* BrokenGlassController::GetPooling(tb::Vector3 pos) {
    // Cracks the scene took with it are dropped from the list first.
    std::erase_if(poolingObject, [](const tb::Ref<tb::SceneObject>& r) { return !r; });
    tb::SceneObject* crack = nullptr;
    if (poolingObject.empty()) {
        crack = _brokenGlass.Instantiate(pos, tb::Quaternion::identity(), nullptr);
    } else {
        // Cannot be null, as dead references were just erased. Taking it off the list keeps one
        // crack from being handed out twice while it shows.
        crack = poolingObject.front().Get();
        poolingObject.erase(poolingObject.begin());
        crack->GetTransform().SetPosition(pos);
    }
    if (crack) crack->SetActive(true);
    return crack;
}

void BrokenGlassController::DumpFields(nlohmann::json& out) const {
    // Counts the idle cracks only; those still fading are not in the list.
    out["poolingObject"] = poolingObject.size();
    out["_canTouch"] = _canTouch;
    out["timeNextTouch"] = timeNextTouch;
}

}  // namespace Game_55
