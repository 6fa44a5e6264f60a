#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Transform;
}  // namespace tb

namespace Game_67 {

class ColorBox;

// The pencil box: the camera moves in on a tin, the lid opens, 3-2-1, the pencils shuffle and the
// player drags them sideways into light-to-dark order. A sorted tin closes and slides away to the
// left while the next slides in from the right.
class ColorSort : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::Transform> _btnReset;
    tb::Prefab _boxTemplate;
    tb::Ref<tb::Camera> _mainCamera;
    tb::Ref<tb::Transform> _tranCamera;
    tb::Ref<tb::Transform> _boxtrans;
    float _DistanceCameraToPencilDrag = 3.0f;
    float _TimeAnim = 0.5f;
    tb::Vector3 _eulerLook;
    tb::Vector3 _posEnd;
    float _RangeRaycast = 5.0f;
    int _LayerCheck = 0;
    tb::Ref<tb::AudioSource> _audioSource;
    std::shared_ptr<tb::AudioClip> _clipDrag, _clipDrop, _clipCompleteLevel;

    // A held pencil rides this much above its slot.
    static constexpr float kLift = 0.28f;
    // A tin slides out to here, and the next one in from the other side.
    static constexpr float kSlideX = 10.0f;
    static constexpr float kSolvedPause = 2.0f;

    bool isOnPlay = false;

    void OnInit();
    // Press, hold and release of the pointer, while playing.
    void OnCheckPencil();
    void OnMovement();
    void OnDrop();
    // The reset button: after an interstitial, the tin closes and the next one comes.
    void OnResetLevel();
    void OnReset();
    void OnCompleteLevel(std::function<void()> callBack);

    ColorBox* Box() const { return _colorBox.Get(); }
    tb::Transform* PencilDrag() const { return _pencilDrag.Get(); }
    // Tins solved, and tins made, since the toy opened.
    int Solved() const { return solved_; }
    int BoxesMade() const { return boxesMade_; }

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void MoveRig(tb::Vector3 euler, tb::Vector3 position, std::function<void()> then);
    void LetGoHeldPencil();
    void ShowReset(bool shown);
    // The camera backs off and the tin is changed, if `box` is still the tin in front.
    void LeaveBox(const tb::Ref<ColorBox>& box);

    tb::Vector3 _eulerStart, _posStart;
    tb::Ref<tb::Transform> _pencilDrag;
    tb::Ref<ColorBox> _colorBox;
    bool pressOverUi_ = false;
    int solved_ = 0;
    int boxesMade_ = 1;
};

}  // namespace Game_67
