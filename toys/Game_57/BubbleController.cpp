/*
 * Turns finger input into bubble presses and keeps one shape on show. Each frame Update leans the
 * parent and then casts a ray for each finger not over the interface; a hit bubble gets OnEnter
 * with a callback to OnReset, which turns the shape over when the last bubble is done. TakeShape
 * points the body material, the bubble list and colorCustom at the current shape, and the colour
 * buttons work on those three, so it must run after each switch. canInteractive closes Update and
 * shape switching during the turn.
 */
#include "toys/Game_57/BubbleController.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "toys/Game_57/Bubble.h"
#include "toys/Game_57/ColorCustom.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_57 {

namespace {

bool IsWhite(tb::Color c) {
    const float dr = c.r - 1.0f, dg = c.g - 1.0f, db = c.b - 1.0f, da = c.a - 1.0f;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Searches depth first and leaves out the container with everything below it, so a bubble's
// renderer is not taken for the body.
tb::MeshRenderer* FirstRendererOutside(tb::Transform& t, const tb::Transform* container) {
    for (tb::Transform* child : t.Children()) {
        if (child == container) continue;
        if (auto* renderer = child->Owner().GetComponent<tb::MeshRenderer>()) return renderer;
        if (auto* below = FirstRendererOutside(*child, container)) return below;
    }
    return nullptr;
}

}  // namespace

tb::MeshRenderer* BubbleController::BodyRenderer(tb::SceneObject& shape) {
    if (auto* own = shape.GetComponent<tb::MeshRenderer>()) return own;
    tb::Transform& root = shape.GetTransform();
    // The first child of the root is the bubble container, here and in TakeShape, so the order of
    // the children matters.
    const tb::Transform* container = root.ChildCount() > 0 ? root.GetChild(0) : nullptr;
    return FirstRendererOutside(root, container);
}

void BubbleController::Start() {
    posLook = _PosLookDefault;
    // At rest from the first frame, rather than swinging in from wherever the origin is.
    _currentLook = _PosLookDefault;
    // A value above 1 means no lean is running, so Lean returns at once until a press sets it to
    // 0.
    lerp = 2.0f;
    tb::SceneObject* shape = _currentFidgetBubble.Get();
    if (!shape) {
        tb::LogError("Game_57: no shape to show");
        return;
    }
    TakeShape(*shape);
    _popitContain[shape->Name()] = shape;
}

void BubbleController::TakeShape(tb::SceneObject& shape) {
    _currentFidgetBubble = &shape;
    tb::MeshRenderer* body = BodyRenderer(shape);
    if (body && body->SharedMaterial()) {
        _currentLevelMaterials = body->GetMaterial();
    } else {
        _currentLevelMaterials.reset();
        tb::LogError("Game_57: shape ", shape.Name(), " has no body renderer");
    }
    _bubbles.clear();
    tb::Transform& root = shape.GetTransform();
    if (root.ChildCount() > 0) {
        // Direct children of the container only; a Bubble nested deeper is not found.
        for (tb::Transform* child : root.GetChild(0)->Children()) {
            if (Bubble* bubble = child->Owner().GetComponent<Bubble>()) _bubbles.emplace_back(bubble);
        }
    }
    if (_bubbles.empty()) tb::LogError("Game_57: shape ", shape.Name(), " has no bubbles");
    colorCustom = shape.GetComponent<ColorCustom>();
    ColourShape();
}

void BubbleController::EachBubble(const std::function<void(Bubble&)>& fn) {
    for (const tb::Ref<Bubble>& ref : _bubbles) {
        if (Bubble* bubble = ref.Get()) fn(*bubble);
    }
}

void BubbleController::ColourShape() {
    ColorCustom* custom = colorCustom.Get();
    if (!custom) {
        tb::LogWarning("Game_57: shape has no ColorCustom; its colours stay as they are");
        return;
    }
    custom->OnReset();
    switch (custom->_popItColor) {
        case PopItColor::Multiple: {
            const tb::Color body =
                _currentLevelMaterials ? _currentLevelMaterials->GetMainColor() : tb::Color::white();
            // A white body lets each bubble take its own colour from ColorCustom; a tinted body,
            // such as a red one, passes its tint to all of them.
            if (IsWhite(body)) {
                EachBubble([custom](Bubble& b) { b.OnSetupColor(custom->OnGetColor()); });
            } else {
                EachBubble([body](Bubble& b) { b.OnSetupColor(body); });
            }
            break;
        }
        case PopItColor::Single:
            EachBubble([custom](Bubble& b) { b.OnSetupColor(custom->OnGetColor()); });
            break;
        case PopItColor::Texture:
            break;
    }
}

void BubbleController::Update() {
    // Stops the lean as well as the presses, so a lean under way waits for the end of the turn.
    if (!canInteractive) return;
    Lean();
    UserInput();
}

void BubbleController::Lean() {
    tb::Transform* parent = _parentFidget.Get();
    if (lerp > 1.0f) return;
    // At speedLook 10 and 0.016 s a frame lerp grows by 0.16, so it passes 1 on the seventh frame.
    // Each step blends from the point reached so far, not from the start; the clamp makes the last
    // step land on posLook.
    lerp += tb::Time::deltaTime() * speedLook;
    _currentLook = tb::Vector3::Lerp(_currentLook, posLook, tb::Mathf::Clamp01(lerp));
    // The end of a lean away from rest starts a second one back to _PosLookDefault. That one ends
    // at the default, fails this test and leaves lerp above 1.
    if (lerp > 1.0f && (_currentLook - _PosLookDefault).Magnitude() > 0.01f) {
        lerp = 0.0f;
        posLook = _PosLookDefault;
    }
    if (parent) parent->LookAt(_currentLook, tb::Vector3::up());
}

void BubbleController::UserInput() {
    for (const tb::Touch& finger : fingers_.Read()) {
        if (fingers_.IsOverUi(finger)) continue;
        RaycastInput(tb::Vector3(finger.position.x, finger.position.y, 0.0f));
    }
}

void BubbleController::RaycastInput(tb::Vector3 pos) {
    tb::RaycastHit hit;
    if (!toykit::PointerPick::At(mainCamera.Get(), pos, _rangeCheck, _layerCheck, hit)) return;
    Bubble* bubble = toykit::PointerPick::Component<Bubble>(hit);
    if (!bubble) {
        tb::LogOnce("Game_57.NoBubble", tb::LogLevel::Warning,
                    "Game_57: an object on the bubble layer has no Bubble");
        return;
    }
    if (tb::Transform* parent = _parentFidget.Get()) {
        // The bubble's offset from the parent, added to the resting look point: a bubble 0.5 to
        // the right moves the point 0.5 to the right.
        const tb::Vector3 target = (bubble->GetTransform().Position() - parent->Position()) + _PosLookDefault;
        // Has to come before OnEnter, which sets IsTouched on an accepted press. A finger held on
        // the bubble then does not start the lean again.
        if ((target - posLook).Magnitude() > 0.01f && !bubble->IsTouched) {
            lerp = 0.0f;
            posLook = target;
        }
    }
    bubble->OnEnter(toykit::Weak(this, [](BubbleController& c) { c.OnReset({}); }));
}

void BubbleController::OnReset(const std::string&) {
    if (_bubbles.empty()) return;
    for (const tb::Ref<Bubble>& ref : _bubbles) {
        // One bubble still to be pressed ends the check; a reference whose bubble is gone does not
        // hold up the turn.
        if (const Bubble* bubble = ref.Get(); bubble && !bubble->IsDone) return;
    }
    EachBubble([](Bubble& b) { b.OnReset(); });
    tb::SceneObject* shape = _currentFidgetBubble.Get();
    if (!shape) return;
    canInteractive = false;
    tb::Transform& t = shape->GetTransform();
    // Starts from the current yaw, so a shape at 0 goes to 180 and one at 180 goes to 360. The
    // other two angles are read again at every step and kept.
    const float from = t.LocalEulerAngles().y;
    tb::Tweens::Value(from, from + 180.0f, kTurnSeconds,
                      [ref = tb::Ref<tb::Transform>(&t)](float yaw) {
                          if (tb::Transform* tr = ref.Get()) {
                              const tb::Vector3 e = tr->LocalEulerAngles();
                              tr->SetLocalEulerAngles({e.x, yaw, e.z});
                          }
                      })
        .SetTarget(&t)
        .OnComplete(toykit::Weak(this, [](BubbleController& c) { c.canInteractive = true; }));
}

void BubbleController::PlayAudio() {
    toykit::ToyFeedback::PlayRandomOneShot(_audioSource.Get(), _audioClip);
}

void BubbleController::Button_ChangeFidget(const FidgetTemplate& fidgetChange) {
    tb::SceneObject* current = _currentFidgetBubble.Get();
    // Refused before anything is made or sent: the shape on show, or a switch during a turn.
    if (!canInteractive || (current && current->Name() == fidgetChange.name)) return;
    tb::SceneObject* shape = nullptr;
    // A name can be known while its object is gone; Get then gives null and the shape is made
    // again below.
    if (auto it = _popitContain.find(fidgetChange.name); it != _popitContain.end()) shape = it->second.Get();
    if (!shape) {
        if (!fidgetChange.prefab) {
            tb::LogError("Game_57: shape ", fidgetChange.name, " has no template");
            return;
        }
        shape = fidgetChange.prefab.Instantiate(_parentFidget.Get());
        if (!shape) {
            tb::LogError("Game_57: the template of ", fidgetChange.name, " made nothing");
            return;
        }
        shape->SetName(fidgetChange.name);
        _popitContain[fidgetChange.name] = shape;
    }
    // The new shape begins in its own style, so the next press of the colour button starts at the
    // front of the list.
    numberColor = -1;
    toykit::ToyServices::SendTypePlay(fidgetChange.name);
    if (current) current->SetActive(false);
    shape->SetActive(true);
    TakeShape(*shape);
    // A shape left while its last bubble went in would otherwise come back with nothing to press.
    OnReset({});
}

void BubbleController::PaintBody(const std::shared_ptr<tb::Texture>& texture, tb::Color color) {
    if (!_currentLevelMaterials) return;
    _currentLevelMaterials->SetMainTexture(texture);
    _currentLevelMaterials->SetMainColor(color);
}

void BubbleController::Button_ChangeColor(const tb::Image* image) {
    if (!image) return;
    const tb::Color color = image->GetColor();
    PaintBody(_textureDefault, color);
    EachBubble([color](Bubble& b) { b.OnSetupColor(color); });
}

// With three colours, presses give 0, 1 and 2; the fourth makes numberColor 3, which is past the
// end, so it returns to -1 and the shape's own style. An empty list gives the own style each time.
void BubbleController::Button_ChangeTexture() {
    numberColor += 1;
    if (numberColor < static_cast<int>(colors.size())) {
        const tb::Color color = colors[static_cast<size_t>(numberColor)];
        PaintBody(_textureDefault, color);
        EachBubble([color](Bubble& b) { b.OnSetupColor(color); });
        return;
    }
    numberColor = -1;
    ColorCustom* custom = colorCustom.Get();
    if (!custom) return;
    if (custom->_popItColor == PopItColor::Single) {
        PaintBody(_textureDefault, custom->OnGetColor());
    } else {
        PaintBody(custom->_mainTexture, tb::Color::white());
    }
    custom->OnReset();
    EachBubble([custom](Bubble& b) { b.OnSetupColor(custom->OnGetColor()); });
}

void BubbleController::DumpFields(nlohmann::json& out) const {
    out["numberColor"] = numberColor;
    out["canInteractive"] = canInteractive;
    out["lerp"] = lerp;
    const tb::SceneObject* shape = _currentFidgetBubble.Get();
    out["shape"] = shape ? shape->Name() : "";
}

}  // namespace Game_57
