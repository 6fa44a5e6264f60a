/*
 * Drives the table as a cycle: the camera rig moves in, the tin opens and shuffles, the player
 * sorts, then the rig moves back, the tin closes and slides away, and a new one slides in and
 * starts again. `isOnPlay` is true only in the sorting stage and gates both the pointer handling
 * and the reset button. A solved tin and a pressed reset take the same way out through `LeaveBox`.
 * Much of this runs in delayed callbacks, so they carry the tin they were meant for and compare it
 * with the current one.
 */
#include "toys/Game_67/ColorSort.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_67/ColorBox.h"
#include "toys/kit/FollowPointer.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_67 {

void ColorSort::Start() {
    if (!_mainCamera) _mainCamera = tb::Camera::Main();
    // The rig's pose has to be stored before `OnInit` starts to move it, since the rig returns to
    // this pose whenever a tin is left.
    if (tb::Transform* rig = _tranCamera.Get()) {
        _eulerStart = rig->LocalEulerAngles();
        _posStart = rig->LocalPosition();
    }
    if (tb::Transform* box = _boxtrans.Get()) _colorBox = box->GetComponent<ColorBox>();
    if (tb::Transform* button = _btnReset.Get()) button->SetLocalScale(tb::Vector3::zero());
    OnInit();
}

// Both tweens last `_TimeAnim`, so `then` hangs on the position one alone. With no rig it runs at
// once, which keeps the cycle going.
void ColorSort::MoveRig(tb::Vector3 euler, tb::Vector3 position, std::function<void()> then) {
    tb::Transform* rig = _tranCamera.Get();
    if (!rig) {
        if (then) then();
        return;
    }
    tb::Tweens::LocalRotate(*rig, euler, _TimeAnim);
    auto move = tb::Tweens::LocalMove(*rig, position, _TimeAnim);
    if (then) move.OnComplete(toykit::Weak(this, [fn = std::move(then)](ColorSort&) { fn(); }));
}

void ColorSort::ShowReset(bool shown) {
    if (tb::Transform* button = _btnReset.Get()) tb::Tweens::Scale(*button, shown ? 1.0f : 0.0f, 0.15f);
}

void ColorSort::OnInit() {
    MoveRig(_eulerLook, _posEnd, [this] {
        ColorBox* box = _colorBox.Get();
        if (!box) {
            tb::LogError("ColorSort: the tin has no ColorBox; nothing to sort");
            return;
        }
        // Play and the reset button wait for the tin's own callback, which comes after the
        // countdown and the shuffle, so no pencil can be picked up while the tin is still swapping
        // them.
        box->OnInit(_TimeAnim, toykit::Weak(this, [](ColorSort& s) {
                        s.isOnPlay = true;
                        s.ShowReset(true);
                    }));
    });
}

void ColorSort::Update() {
    // Hold and release act only while playing: a tin that is closing takes no pencils.
    if (!isOnPlay) return;
    // In this order a pencil picked up in this frame can already follow the pointer, and a release
    // is handled last.
    OnCheckPencil();
    OnMovement();
    OnDrop();
}

void ColorSort::OnCheckPencil() {
    if (!tb::Input::PointerDown()) return;
    pressOverUi_ = tb::Input::IsPointerOverUI();
    if (pressOverUi_) return;
    ColorBox* box = _colorBox.Get();
    tb::RaycastHit hit;
    if (!box || !toykit::PointerPick::UnderPointer(_mainCamera.Get(), _RangeRaycast, _LayerCheck, hit))
        return;
    tb::Transform* pencil = hit.transform.Get();
    // Only a direct child of the current tin's pencil parent can be dragged; other hits on the
    // layer are ignored.
    if (!pencil || pencil->Parent() != box->_ColorPenil.Get()) return;
    _pencilDrag = pencil;
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), _clipDrag);
}

// Moves the held pencil under the pointer, then updates its place in the child order and lets the
// others close up. Dragged from place 1 to place 3, it makes the pencils from 2 and 3 glide to 1
// and 2.
void ColorSort::OnMovement() {
    tb::Transform* pencil = _pencilDrag.Get();
    ColorBox* box = _colorBox.Get();
    tb::Camera* camera = _mainCamera.Get();
    if (!pencil || !box || !camera || !tb::Input::PointerHeld()) return;
    const float x = pencil->Position().x;
    // The camera distance and the pencil's x are taken as the two short sides of a right triangle,
    // so the depth grows as the pencil moves sideways: a distance of 4 with x = 3 gives 5.
    const float depth = std::sqrt(_DistanceCameraToPencilDrag * _DistanceCameraToPencilDrag + x * x);
    const tb::Vector3 p = tb::Input::PointerPosition();
    const tb::Vector3 under = toykit::PointerAtDepth(*camera, {p.x, p.y}, depth);
    // The pencil slides across the tin under the finger, a little raised, never out of it.
    const int slot = box->ConvertPositionToIndexOnBox(pencil);
    // The slot lookup answers 0 even when there are no slots, so the list is tested before it is
    // indexed.
    const tb::Vector3 rest =
        box->Slots().empty() ? pencil->Position() : box->Slots()[static_cast<size_t>(slot)];
    // A glide left from an earlier drop or shift would otherwise go on writing the position
    // against the finger.
    tb::Tweens::Kill(pencil);
    pencil->SetPosition({under.x, rest.y + kLift, pencil->Position().z});
    // The slot is looked up a second time because the line above has changed x. This must come
    // before the loop, which reads the new child order.
    pencil->SetSiblingIndex(box->ConvertPositionToIndexOnBox(pencil));
    for (const tb::Ref<tb::Transform>& other : box->Pencils()) {
        if (other && other.Get() != pencil) box->ApplyPositionOfPencilWithIndex(other.Get());
    }
}

// Lets go of the pencil before handing it to the tin, so the next press can pick up another while
// this one glides. The tin reports back only if it is solved when the pencil lands, and its effect
// is played on that same tin, provided it still exists.
void ColorSort::OnDrop() {
    tb::Transform* pencil = _pencilDrag.Get();
    if (!pencil || !tb::Input::PointerUp()) return;
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), _clipDrop);
    _pencilDrag.Reset();
    ColorBox* box = _colorBox.Get();
    if (!box) return;
    tb::Ref<ColorBox> dropped(box);
    box->OnDropPencil(pencil, toykit::Weak(this, [dropped](ColorSort& s) {
                          if (dropped)
                              s.OnCompleteLevel([dropped] {
                                  if (ColorBox* c = dropped.Get()) c->OnPlayEffectComplete();
                              });
                      }));
}

void ColorSort::LetGoHeldPencil() {
    tb::Transform* pencil = _pencilDrag.Get();
    _pencilDrag.Reset();
    // Play stopped under the finger: the pencil still glides home, and nothing more comes of it.
    if (ColorBox* box = _colorBox.Get(); pencil && box) box->OnDropPencil(pencil, {});
}

// Ends play on a solved tin. The last pencil needs time to land, and the player may hold another
// by then; `Update` stops handling releases once `isOnPlay` is false, so that pencil has to be
// sent home here.
void ColorSort::OnCompleteLevel(std::function<void()> callBack) {
    ColorBox* box = _colorBox.Get();
    // A tin completes once, however many drops land on a solved order.
    if (!box || !box->TakeCompletion()) return;
    ++solved_;
    ShowReset(false);
    isOnPlay = false;
    LetGoHeldPencil();
    if (callBack) callBack();
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), _clipCompleteLevel);
    CallLater("rest", kSolvedPause,
              toykit::Weak(this, [solved = tb::Ref<ColorBox>(box)](ColorSort& s) { s.LeaveBox(solved); }));
}

// Does nothing outside play, so a press during the countdown, after a solve or while the tin is
// leaving has no effect.
void ColorSort::OnResetLevel() {
    ColorBox* box = _colorBox.Get();
    if (!isOnPlay || !box) return;
    // Play stops at the press, so nothing is sorted or solved while the ad is up.
    isOnPlay = false;
    LetGoHeldPencil();
    ShowReset(false);
    toykit::ToyServices::ShowInterstitial(
        toykit::Weak(this, [left = tb::Ref<ColorBox>(box)](ColorSort& s) { s.LeaveBox(left); }));
}

// The tin is marked as taken only in `OnReset`, after the rig has moved back. Should two calls get
// through during that move, `TakeReset` lets just the first go on.
void ColorSort::LeaveBox(const tb::Ref<ColorBox>& box) {
    // Late word about a tin that has already gone (or is going) must not send its successor away.
    if (!box || box.Get() != _colorBox.Get() || box->ResetTaken()) return;
    MoveRig(_eulerStart, _posStart, [this] { OnReset(); });
}

void ColorSort::OnReset() {
    ColorBox* box = _colorBox.Get();
    // Each tin closes and slides away once, so no second tin follows it.
    if (!box || !box->TakeReset()) return;
    // Once the lid is shut, the old tin slides out to one side while the new one comes in from the
    // other, both over `_TimeAnim`.
    box->OnReset(toykit::Weak(this, [](ColorSort& s) {
        if (tb::Transform* old = s._boxtrans.Get()) {
            // The old tin is held by its own reference, because `_boxtrans` is pointed at the new
            // tin when that one arrives.
            tb::Ref<tb::SceneObject> gone(&old->Owner());
            // A tin that has slid away is gone for good, so solved tins never pile up.
            tb::Tweens::MoveX(*old, -kSlideX, s._TimeAnim).OnComplete([gone] {
                if (gone) tb::Destroy(gone.Get());
            });
        }
        tb::SceneObject* fresh = s._boxTemplate ? s._boxTemplate.Instantiate() : nullptr;
        if (!fresh) {
            tb::LogError("ColorSort: no tin template; the table stays empty");
            // Clearing both references makes later calls see that there is no tin, instead of
            // working on the one sliding away.
            s._boxtrans.Reset();
            s._colorBox.Reset();
            return;
        }
        ++s.boxesMade_;
        tb::Transform& t = fresh->GetTransform();
        t.SetPosition({kSlideX, 0.0f, 0.0f});
        tb::Ref<tb::Transform> next(&t);
        tb::Tweens::MoveX(t, 0.0f, s._TimeAnim).OnComplete(toykit::Weak(&s, [next](ColorSort& self) {
            if (!next) return;
            // The new tin becomes current only on arrival. `OnInit` follows from here, so its
            // slots are recorded at the tin's final place and not at the side of the table.
            self._boxtrans = next;
            self._colorBox = next->GetComponent<ColorBox>();
            self.OnInit();
        }));
    }));
}

void ColorSort::DumpFields(nlohmann::json& out) const {
    out["isOnPlay"] = isOnPlay;
    out["solved"] = solved_;
    out["boxes"] = boxesMade_;
    out["held"] = static_cast<bool>(_pencilDrag);
}

}  // namespace Game_67
