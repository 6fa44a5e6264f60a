#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Transform;
}  // namespace tb

namespace Game_72 {

class LineCuver;

// An upright zip whose pull is dragged up and down: a press on the pull starts the drag, the pull
// follows the finger's height at depth 8 between −1.4 and 4 and its tab turns to the finger, the
// tapes stand open above it. Every `rangeToVibarator` of travel ticks: a haptic tap, and a short
// zip sound when the step was slow enough and the last one is `_timePlayNextSound` old. A quick
// run of ticks gathering `maxSpeedPlayAudioHigh` of travel plays one whizz.
class Game72_ZipController : public tb::Component {
public:
    static constexpr float kDragDepth = 8.0f;
    static constexpr float kLowest = -1.4f;
    static constexpr float kHighest = 4.0f;

    // Set in the scene.
    tb::Ref<tb::Transform> _tranControl;
    tb::Ref<tb::Transform> _tranDrag;
    tb::Ref<LineCuver> _leftCurve;
    tb::Ref<LineCuver> _rightCurve;
    float rangeToVibarator = 0.1f;
    float _rangeCheck = 100.0f;
    int _layerCheck = 0;
    tb::Ref<tb::Camera> _mainCamera;
    float _timePlayNextSound = 0.05f;
    float maxSpeedPlayAudio = 0.25f;
    float maxSpeedPlayAudioHigh = 1.0f;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> audioClips;
    std::shared_ptr<tb::AudioClip> audioChangeHighSpeed;

    bool isDrag = false;
    tb::Vector3 posTranChange;
    float timePlaySound = 0.0f;
    float timePlaySoundHigh = 0.0f;
    float lastPosVibrator = 0.0f;
    bool isPlaySoundHigh = false;
    float rangeChange = 0.0f;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Drag();
    void Bend();
    void Tick(float height);
};

}  // namespace Game_72
