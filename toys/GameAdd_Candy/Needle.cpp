/*
 * Drives the needle from finger events and turns its motion into wear, paint, sound and buzz.
 * Touch, move and hide calls set its state and position, while trigger events keep a list of the
 * pieces under the tip. Once a frame LateUpdate reads both, measures the step from previousPos and
 * hands the tip to the listed pieces. Wear happens only in the OnShowing state, so a needle still
 * scaling up or down scratches nothing. Start has to run before OnMove, because it finds the
 * camera and fixes the depth at which the needle is placed.
 */
#include "toys/GameAdd_Candy/Needle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/GameAdd_Candy/Piece.h"
#include "toys/kit/FollowPointer.h"
#include "toys/kit/TipPainter.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace GameAdd_Candy {

void Needle::Start() {
    if (!_mainCamera) _mainCamera = tb::Camera::Main();
    // The depth is measured once, from where the scene put the needle, and OnMove reuses it for
    // each pointer position.
    if (const tb::Camera* camera = _mainCamera.Get())
        _range = toykit::DepthOf(*camera, GetTransform().Position());
    // The loop plays silently from the start; strokes later change only its volume.
    if (tb::AudioSource* source = _audioSource.Get()) {
        source->SetLoop(true);
        source->SetVolume(0.0f);
        source->Play();
    }
    SetPainting(false);
}

tb::Vector3 Needle::Tip() const {
    return _point ? _point->Position() : GetTransform().Position();
}

void Needle::SetPainting(bool on) {
    if (toykit::TipPainter* painter = p3DHitNearby.Get()) painter->SetEnabled(on);
}

void Needle::SetVolume(float volume) {
    if (tb::AudioSource* source = _audioSource.Get()) source->SetVolume(volume);
}

void Needle::OnTouch() {
    // Accepted in the middle of a hide too, so a quick second press brings the needle back. While
    // it is shown or appearing, a press changes nothing.
    if (_currentState != NeedleState::OnHiding && _currentState != NeedleState::OnChangeHide) return;
    _currentPieceChecking.clear();
    _currentState = NeedleState::OnChangeShow;
    if (tb::Transform* model = _needleModel.Get()) {
        // A hide's scale tween may still be running on this model and would pull the scale the
        // other way.
        tb::Tweens::Kill(model);
        tb::Tweens::Scale(*model, 1.0f, _timeAnimChange).OnComplete(toykit::Weak(this, [](Needle& n) {
            n._currentState = NeedleState::OnShowing;
        }));
    } else {
        // With no model there is no tween to wait for. Without this line the needle would stay in
        // OnChangeShow and never wear a piece.
        _currentState = NeedleState::OnShowing;
    }
    previousPos = GetTransform().Position();
}

void Needle::OnHide() {
    if (_currentState != NeedleState::OnShowing && _currentState != NeedleState::OnChangeShow) return;
    if (_audioSource && _audioSource->Volume() > 0.1f) SetVolume(0.0f);
    // A lifted needle leaves no more marks.
    SetPainting(false);
    _currentState = NeedleState::OnChangeHide;
    if (tb::Transform* model = _needleModel.Get()) {
        tb::Tweens::Kill(model);
        tb::Tweens::Scale(*model, 0.0f, _timeAnimChange).OnComplete(toykit::Weak(this, [](Needle& n) {
            n._currentState = NeedleState::OnHiding;
        }));
    } else {
        _currentState = NeedleState::OnHiding;
    }
}

void Needle::OnMove() {
    const tb::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    const tb::Vector3 p = toykit::PointerAtDepth(*camera, {pointer.x, pointer.y}, _range);
    previousPos = GetTransform().Position();
    // Only x and y follow the finger; keeping z holds the tip in its plane above the candy.
    GetTransform().SetPosition({p.x, p.y, GetTransform().Position().z});
}

void Needle::ClearPieces() {
    _currentPieceChecking.clear();
    if (toykit::TipPainter* painter = p3DHitNearby.Get()) painter->Break();
}

void Needle::LateUpdate() {
    // Pieces that were hidden, or went with their level, never said goodbye.
    std::erase_if(_currentPieceChecking, [](const tb::Ref<Piece>& p) {
        const Piece* piece = p.Get();
        return !piece || !piece->Owner().ActiveInHierarchy();
    });
    if (_currentState != NeedleState::OnShowing || _currentPieceChecking.empty()) return;
    const float d = (previousPos - GetTransform().Position()).Magnitude();
    if (d >= 0.0001f) SetPainting(true);
    // With the default rangeVibrate of 0.1, a step of 0.15 paints, buzzes and sets the volume to
    // 1, while a step of 0.05 paints in silence. After a fast step previousPos catches up, so a
    // frame without a further move measures 0 and stops the paint.
    if (d > rangeVibrate) {
        previousPos = GetTransform().Position();
        toykit::ToyFeedback::HapticTap();
        if (_audioSource && _audioSource->Volume() < 0.1f) SetVolume(1.0f);
    } else {
        if (d <= 0.0f) SetPainting(false);
        if (_audioSource && _audioSource->Volume() > 0.1f) SetVolume(0.0f);
    }
    const tb::Vector3 tip = Tip();
    // A copy: a piece that breaks may be dropped from the list by the step.
    const std::vector<tb::Ref<Piece>> touched = _currentPieceChecking;
    for (const tb::Ref<Piece>& p : touched) {
        if (Piece* piece = p.Get()) piece->OnNeedleMovement(tip);
    }
}

Piece* Needle::PieceOf(tb::Collider& other) const {
    // An empty tag lets every collider through to the component search.
    if (!_tagPiece.empty() && !other.CompareTag(_tagPiece)) return nullptr;
    // A tagged collider that is no piece's is someone else's business.
    Piece* piece = other.GetComponent<Piece>();
    return piece ? piece : other.GetComponentInParent<Piece>();
}

void Needle::Track(tb::Collider& other) {
    Piece* piece = PieceOf(other);
    if (!piece || !piece->IsInLevelInPlay()) return;
    const bool known = std::any_of(_currentPieceChecking.begin(), _currentPieceChecking.end(),
                                   [piece](const tb::Ref<Piece>& p) { return p.Get() == piece; });
    // Enter and stay both end up here, and a piece listed twice would take two wear steps a frame.
    if (known) return;
    // The centre measures stray steps from this point. Left at its old value, it would charge the
    // jump from the last visit against the tolerance.
    piece->_pointPrevious = Tip();
    _currentPieceChecking.emplace_back(piece);
}

void Needle::OnTriggerEnter(tb::Collider& other) {
    Track(other);
}

void Needle::OnTriggerStay(tb::Collider& other) {
    // A touch empties the list while the tip may still be over a piece, which then sends no new
    // enter: a piece still under the tip is taken up again here.
    Track(other);
}

void Needle::OnTriggerExit(tb::Collider& other) {
    Piece* piece = PieceOf(other);
    // Dead references go as well; when the collider belongs to no piece, they are all that goes.
    std::erase_if(_currentPieceChecking, [piece](const tb::Ref<Piece>& p) { return !p || p.Get() == piece; });
}

void Needle::DumpFields(nlohmann::json& out) const {
    out["state"] = static_cast<int>(_currentState);
    out["touching"] = _currentPieceChecking.size();
}

}  // namespace GameAdd_Candy
