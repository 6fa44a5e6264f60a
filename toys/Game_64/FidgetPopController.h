#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Image;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_64 {

class PopCon;

// The pop board: one pop-it shape at a time, chosen with the shape buttons. With _autoRotate a
// finger dragged over the shape pops every bubble it crosses and the shape turns over once all
// have popped; without it each press pops at most one bubble, and a press that pops nothing turns
// the shape by hand as the finger moves.
class FidgetPopController : public SingletonComponent<FidgetPopController> {
public:
    static constexpr float kTurnSeconds = 0.25f;

    // Set in the scene.
    float _rangeCheck = 30.0f;
    int _layerCheck = 0;
    tb::Ref<tb::Camera> _mainCamera;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> clipClick;
    // Degrees per pixel of pointer travel per second of the hand turn.
    float speedRotate = 12.0f;
    bool _autoRotate = true;
    // Set in the scene; the controller's own transform when empty: the shape shown now.
    tb::Ref<tb::Transform> _currentActive;

    // The bubbles of the current shape, collected when it becomes current.
    std::vector<tb::Ref<PopCon>> poppops;
    // Pointer position at the last step of a hand turn.
    tb::Vector3 mousePos;
    // The current press has popped a bubble.
    bool isInteractive = false;
    // False while the shape turns over.
    bool canInteractive = true;
    // The bubble popped last during this press.
    std::string namePop;

    void Start() override;
    void Update() override;

    void UserInput();
    void Rotate();
    // After every pop: turns the shape over once all its bubbles are done (with _autoRotate).
    void Func_AutoRotate();
    // Re-arms every bubble of the current shape.
    void OnReset();
    // Bound to the shape buttons: shows `objActive` in place of the current shape.
    void OnChange_Fidget(tb::SceneObject* objActive);
    // Bound to the swatches: gives every bubble of the shape the colour of `image`.
    void SelectColor(const tb::Image* image);
    void PlayAudio();
    // `audioClip` once, or one of clipClick when it is empty.
    void PlayAudio_2(const std::shared_ptr<tb::AudioClip>& audioClip);

    void DumpFields(nlohmann::json& out) const override;

private:
    void CollectBubbles();
    bool AllBubblesDone() const;
};

}  // namespace Game_64
