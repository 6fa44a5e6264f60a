#pragma once

#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioSource;
class Camera;
class SceneObject;
}  // namespace tb

namespace Game_26 {

// The plate smash: every tap on the wall or the floor throws a plate from the launch point at
// the spot, drawn from the plain plates or (one time in two) the breakable ones, and takes it
// away 5 s after the throw, whole or in pieces. A breakable plate is thrown inside an empty
// "Parent" that its pieces live under, so the whole throw goes at once.
//
// The throw is an impulse of (spot − launch) × `speed`: the same whatever the frame rate (a force
// scaled by the frame's length, applied for a frame, was not).
class DragPlate : public SingletonComponent<DragPlate> {
public:
    static constexpr float kLifetime = 5.0f;

    // Set in the scene.
    std::vector<tb::Prefab> lstPlates;
    std::vector<tb::Prefab> lstPlatesShredd;
    tb::Vector3 posStart;
    float speed = 1.0f;
    tb::Ref<tb::Camera> mainCamera;
    int layerCheck = 0;
    float rangeCheck = 40.0f;
    tb::Ref<tb::AudioSource> audioSource;

    void Update() override;
    // Throws a plate at `target`; the root that goes 5 s later.
    tb::SceneObject* Throw(tb::Vector3 target);

    // Plates thrown so far.
    int DumpCount() const { return throws_; }

    void DumpFields(nlohmann::json& out) const override;

private:
    int throws_ = 0;
};

}  // namespace Game_26
