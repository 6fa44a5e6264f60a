#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ShapeBlend.h"

namespace tb {
class AudioClip;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace tb

namespace Game_64 {

// One bubble of a pop board shape. It pops (is pushed through to the mirror image of the whole
// bubble) once per round, whichever side it is pressed from, and stays done until re-armed.
class PopCon : public tb::Component {
public:
    static constexpr float kPressSeconds = 0.25f;

    std::shared_ptr<tb::Mesh> mesh;
    tb::Ref<tb::MeshRenderer> _meshRenderer;
    tb::Ref<tb::MeshFilter> meshFilter;
    bool IsInteractive = false;
    // Set in the scene; may be empty, and then the controller's pops play.
    std::shared_ptr<tb::AudioClip> _audioDefault;
    bool isChange = false;
    // Popped since the last reset: further presses are refused.
    bool isChanged = false;
    // The pop animation has ended since the last reset.
    bool isDone = false;
    // May be overridden in the scene: the mirror plane (local z) of the pushed shape.
    float numberMin = -0.9f;

    std::vector<tb::Vector3>& originalVertices() { return shape_.rest; }
    std::vector<tb::Vector3>& displacedVertices() { return shape_.shown; }
    std::vector<tb::Vector3>& targetVertices() { return shape_.target; }
    const std::vector<tb::Vector3>& originalVertices() const { return shape_.rest; }
    const std::vector<tb::Vector3>& displacedVertices() const { return shape_.shown; }
    const std::vector<tb::Vector3>& targetVertices() const { return shape_.target; }

    void Start() override;
    void LateUpdate() override;

    // A press: pops once per round, then runs `callBack` when the animation ends.
    void OnEnter(std::function<void()> callBack);
    void EffectMesh(std::function<void()> callBack);
    void OnChange(tb::Color color);
    // Re-arms the bubble (it keeps its shape).
    void OnReset();

    void DumpFields(nlohmann::json& out) const override;

private:
    void Setup();

    toykit::ShapeBlend shape_;
    bool setUp_ = false;
    bool meshStale_ = false;
};

}  // namespace Game_64
