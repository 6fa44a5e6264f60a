#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/GameAdd_Candy/NeedleState.h"

namespace tb {
class AudioSource;
class Camera;
class Transform;
}  // namespace tb

namespace toykit {
class TipPainter;
}

namespace GameAdd_Candy {

class Piece;

// The needle: it appears where it was when the finger goes down, follows the finger in its own
// plane, scratches the pieces its tip is over (a trigger on a kinematic body tells which) and
// paints the scratch on the candy; fast strokes sound and buzz.
class Needle : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::AudioSource> _audioSource;
    float rangeVibrate = 0.1f;
    float _timeAnimChange = 0.5f;
    std::string _tagPiece;
    tb::Ref<tb::Transform> _point;
    tb::Ref<tb::Transform> _needleModel;
    tb::Ref<toykit::TipPainter> p3DHitNearby;

    std::vector<tb::Ref<Piece>> _currentPieceChecking;
    tb::Vector3 previousPos;
    NeedleState _currentState = NeedleState::OnHiding;
    tb::Ref<tb::Camera> _mainCamera;
    float _range = 0.0f;

    void OnTouch();
    void OnHide();
    void OnMove();
    // A new level: no piece is under the needle any more.
    void ClearPieces();
    tb::Vector3 Tip() const;

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(tb::Collider& other) override;
    void OnTriggerStay(tb::Collider& other) override;
    void OnTriggerExit(tb::Collider& other) override;
    void DumpFields(nlohmann::json& out) const override;

private:
    Piece* PieceOf(tb::Collider& other) const;
    void Track(tb::Collider& other);
    void SetPainting(bool on);
    void SetVolume(float volume);
};

}  // namespace GameAdd_Candy
