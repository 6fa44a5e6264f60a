#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Image;
class Transform;
}  // namespace tb

namespace Game_63 {

// The sheet: it reads the pointer, presses the bubble under it (each bubble once per touch) and
// makes a half turn about its vertical axis once two different bubbles have been pushed, so the
// pushed ones stand out on the other side. Lives on the sheet's root, whose transform is what turns.
class PoppopController : public SingletonComponent<PoppopController> {
public:
    static constexpr float kTurnSeconds = 0.25f;
    // Different bubbles pushed between two turns, whatever the size of the sheet.
    static constexpr int kPressesPerTurn = 2;

    // Set in the scene.
    float _rangeCheck = 30.0f;
    int _layerCheck = 0;
    tb::Ref<tb::Camera> _mainCamera;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> clipClick;
    // Set in the scene (may be empty), then the bubble hit last: what the swatches recolour.
    tb::Ref<tb::Transform> _currentActive;

    int number = 0;
    // False while the sheet turns: the pointer is ignored then.
    bool canInteractive = true;
    // The different bubbles whose press animation has ended since the last turn.
    std::vector<std::string> listInteractive;
    // The bubble pressed last during this touch.
    std::string previousName;

    void Update() override;

    void UserInput();
    // Bound to the swatches: gives the last bubble touched the colour of `image`.
    void SelectColor(const tb::Image* image);
    // The press animation of `nameCheck` has ended; turns the sheet when two have (after the turn
    // under way, if there is one).
    void OnReset(const std::string& nameCheck);
    void PlayAudio();

    void DumpFields(nlohmann::json& out) const override;

private:
    void Turn();

    // Turns shown so far; behind `number` while turns wait for the one under way.
    int turnsShown_ = 0;
    bool turning_ = false;
};

}  // namespace Game_63
