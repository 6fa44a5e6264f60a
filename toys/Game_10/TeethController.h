#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/Game_10/ToolType.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_10 {

class ICaseBase;

// The mouth: four treatment cases in a fixed cycle. The next button starts the next case; the
// camera flies to it and its tool comes in; when the case is done the tool and the camera fly
// back, sparkles burst, a chime plays and the next button spins in again.
class TeethController : public tb::Component {
public:
    static constexpr int kCaseCount = 4;
    static constexpr float kButtonSeconds = 0.5f;
    static constexpr float kReturnSeconds = 0.5f;

    // Set in the scene.
    tb::Ref<tb::ParticleSystem> _parEffect;
    tb::Ref<tb::Camera> _mainCamera;
    tb::Vector3 defaultPosCamera;
    tb::Ref<tb::Transform> _tranBtnNext;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> clipFinish;

    // The tool each case is worked with.
    static ToolType ToolOfCase(int numberCase);

    void OnClickNext();

    int NumberCase() const { return numberCase; }
    bool CanNext() const { return canNext; }
    // The case being played (-1 between cases), and the cases found, by slot.
    int CurrentCase() const { return currentSlot_; }
    ICaseBase* CaseAt(int slot) const;
    int CasesFinished() const { return casesFinished_; }

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void SetupCase();
    void FinishCase();
    void ShowNextButton();

    int numberCase = 0;
    tb::Ref<tb::Transform> _tranCamera;
    // A case is its component, kept alive-checked through its Ref.
    std::array<tb::Ref<tb::Component>, kCaseCount> _caseBaseObj{};
    tb::Ref<tb::Component> _currentBase;
    int currentSlot_ = -1;
    bool canNext = true;
    int casesFinished_ = 0;
};

}  // namespace Game_10
