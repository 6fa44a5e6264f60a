#pragma once

#include <string>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/common/Action.h"

namespace tb {
class Image;
class SceneObject;
class Text;
}  // namespace tb

// Loads scenes behind the full-screen loading overlay. Each load replaces the current scene; the
// routines run on this manager, which lives under the boot object, so they carry on across the
// switch they cause. The overlay has two looks: look 1, with the percentage, for the first load
// of a run, and look 2 for every later one.
class LoadingSceneMgr : public SingletonComponent<LoadingSceneMgr> {
public:
    // Set in the scene.
    tb::Ref<tb::SceneObject> uiObject;
    tb::Ref<tb::Text> progressLB;
    tb::Ref<tb::SceneObject> _typeLoading_1;
    tb::Ref<tb::SceneObject> _typeLoading_2;
    // Look 1's progress bar, which shows the same amount as the label (may be unset).
    tb::Ref<tb::Image> progressBar;

    // A first load has completed (or, for a load by name, begun). Never goes back to false.
    bool isStart = false;
    // Seconds the current progress animation takes.
    float timeChange = 0.5f;

    // The routines; the caller runs them on this manager. `callBack` (may be empty) runs once the
    // new scene is active, just before the overlay goes.
    tb::Routine LoadSceneHomeByIndexProgress(int indexScene, Action callBack);
    tb::Routine LoadSceneByIndexProgress(int indexScene, Action callBack);
    tb::Routine LoadSceneByNameProgress(std::string nameScene, Action callBack);
    // The same, run on this manager.
    void LoadSceneHomeByIndex(int indexScene, Action callBack = {});
    void LoadSceneByIndex(int indexScene, Action callBack = {});
    void LoadSceneByName(std::string nameScene, Action callBack = {});

    // "10%" for 0.1: the amount times 100, halves rounded to the even neighbour.
    static std::string FormatProgress(float amount);
    // What the overlay shows now, for tests and the scene dump.
    float ShownAmount() const { return shownAmount_; }
    bool OverlayShowing() const;

    void DumpFields(nlohmann::json& out) const override;

private:
    bool LookOneActive() const;
    void ShowAmount(float amount);
    void ShowOverlay(bool show);
    // Tweens the shown amount from `from` to 1 over `duration` seconds, then runs `done`.
    void AnimateTo100(float from, float duration, Action done);

    float shownAmount_ = 0;
};
