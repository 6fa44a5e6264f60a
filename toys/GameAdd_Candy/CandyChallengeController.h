#pragma once

#include <memory>
#include <vector>

#include "core/pattern/BoundCallback.h"
#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioClip;
class AudioSource;
class Button;
class SceneObject;
}  // namespace tb

namespace GameAdd_Candy {

class Needle;

// The challenge: starts a level (a candy in its box), routes the finger to the needle, shows Next
// when the shape is free and Reset when it cracked, and plays the crack.
class CandyChallengeController : public SingletonComponent<CandyChallengeController> {
public:
    static constexpr float RangePointClosest = 0.075f;
    static constexpr float RangePointSubtract = 0.03f;

    // Raised by the pieces; set to this controller's handlers at its start and cleared with it.
    static inline BoundCallback<> OnLevelComplete;
    static inline BoundCallback<> OnLevelFail;

    // Set in the scene.
    tb::Ref<tb::AudioSource> _audioSource;
    std::shared_ptr<tb::AudioClip> _audioCrack;
    tb::Ref<tb::Button> _btn_Next;
    tb::Ref<tb::Button> _btn_Reset;
    std::vector<tb::Prefab> _templates;
    tb::Ref<tb::SceneObject> _obj_needle;

    tb::Ref<Needle> _needleController;
    tb::Ref<tb::SceneObject> _currentCandy;
    bool isPlaying = false;
    int _numberPreviousLevel = 0;
    bool isFail = false;
    bool isComplete = false;

    // The controller of the scene in play, or null (quietly: pieces ask every frame).
    static CandyChallengeController* Current() { return current_.Get(); }

    // -1 starts a random level; any other number the one in play again.
    void OnLevelStart(int number);
    void OnMoveNeedle();
    void Func_OnLevelComplete();
    void Func_OnLevelFail();
    void OnClickNext();
    void OnClickReset();
    void OnResetButton();
    void PlayAudioBreak();
    int LevelsStarted() const { return levelsStarted_; }
    // The candy is the level in play (not one sliding away after a click): only its pieces take
    // wear and only its outcomes count.
    bool IsCurrentLevel(const tb::SceneObject* candy) const { return candy && candy == _currentCandy.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void ShowButton(tb::Button* button);
    void LeaveLevel(int next);

    static inline toykit::ClassInstance<CandyChallengeController> current_;
    bool pressOverUi_ = false;
    int levelsStarted_ = 0;
};

}  // namespace GameAdd_Candy
