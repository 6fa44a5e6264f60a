#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ShapeBlend.h"

namespace tb {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace tb

namespace Game_63 {

// One bubble of the sheet. It is pushed through by blending its mesh from one full shape to the
// other in a quarter second, and which way depends on the side the camera sees it from: from the
// front an unpushed bubble goes in, from behind a pushed one comes back out.
class Poppop : public tb::Component {
public:
    static constexpr float kPressSeconds = 0.25f;

    // Taken on the first frame: the filter's own mesh instance, deformed in place.
    std::shared_ptr<tb::Mesh> mesh;
    tb::Ref<tb::MeshRenderer> _meshRenderer;
    tb::Ref<tb::MeshFilter> meshFilter;
    // Pushed in, as seen from the sheet's front. Not stored with the scene.
    bool IsInteractive = false;
    // May be overridden in the scene: vertices above numberCheck (local z) belong to the dome and
    // are mirrored through the plane z = numberMin in the pushed shape.
    float numberCheck = -0.6f;
    float numberMin = -0.9f;
    // An animation runs; presses are refused meanwhile.
    bool isChange = false;

    // The rest, shown and pushed shapes, in the mesh's vertex order.
    std::vector<tb::Vector3>& originalVertices() { return shape_.rest; }
    std::vector<tb::Vector3>& displacedVertices() { return shape_.shown; }
    std::vector<tb::Vector3>& targetVertices() { return shape_.target; }
    const std::vector<tb::Vector3>& originalVertices() const { return shape_.rest; }
    const std::vector<tb::Vector3>& displacedVertices() const { return shape_.shown; }
    const std::vector<tb::Vector3>& targetVertices() const { return shape_.target; }

    void Start() override;
    void LateUpdate() override;

    // A press on this bubble. An accepted one animates and runs `callBack` when the animation
    // ends; a refused one never calls it.
    void OnEnter(std::function<void()> callBack);
    // Animates toward the current IsInteractive state, from the full opposite shape.
    void EffectMesh(std::function<void()> callBack);
    // Out at once, whatever it was doing.
    void OnReset();
    // Colours this bubble's own material instance.
    void OnChange(tb::Color color);
    void OnSetupMa(std::shared_ptr<tb::Material> ma);

    // The pushed position of a rest vertex: mirrored through numberMin when above numberCheck.
    static tb::Vector3 TargetVertex(tb::Vector3 v, float numberCheck, float numberMin);
    // The new IsInteractive for a press seen at `angle` degrees between the bubble's forward axis
    // and the camera, or nothing when the press is refused.
    static std::optional<bool> PressResult(float angle, bool isInteractive, bool isChange);

    void DumpFields(nlohmann::json& out) const override;

private:
    // Fetches what the first frame would, for calls that come before it.
    void Setup();
    float AngleToCamera() const;

    toykit::ShapeBlend shape_;
    bool setUp_ = false;
    // The shown shape changed since the mesh last took it.
    bool meshStale_ = false;
};

}  // namespace Game_63
