#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
}  // namespace tb

namespace Game_55 {

// The pane of glass: while the finger is down, a crack shows under it (a crash, a tap of the
// haptics) at most once every `timeNextTouch` seconds, and fades away over four seconds. Cracks
// are pooled: a faded one goes back to `poolingObject`, inactive and opaque white again.
class BrokenGlassController : public tb::Component {
public:
    static constexpr float kFadeSeconds = 4.0f;

    // Set in the scene.
    tb::Prefab _brokenGlass;
    std::shared_ptr<tb::AudioClip> audioClip;
    tb::Ref<tb::AudioSource> audioSource;
    tb::Ref<tb::Camera> mainCamera;
    float timeNextTouch = 0.35f;

    std::vector<tb::Ref<tb::SceneObject>> poolingObject;
    bool _canTouch = true;

    void Update() override;
    void UserInput();
    // An active crack at `pos`: the first idle one of the pool, or a new copy of the template.
    tb::SceneObject* GetPooling(tb::Vector3 pos);

    void DumpFields(nlohmann::json& out) const override;

private:
    // A press that began over the UI (the room button, the overlay) cracks nothing until it lifts.
    bool pressOnUi_ = false;
};

}  // namespace Game_55
