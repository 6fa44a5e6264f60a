#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ShapeBlend.h"

namespace tb {
class Animator;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture;
}  // namespace tb

namespace Game_57 {

// One bubble of a pop-it shape. It takes one press per cycle: a mesh bubble is pushed through by
// a quarter-second blend of its mesh (with a pop, a tap and a calm point), an animator bubble by
// its clips. Which way it goes alternates, so the next cycle pushes it back.
class Bubble : public tb::Component {
public:
    static constexpr float kPressSeconds = 0.25f;

    // Taken when the bubble wakes: the filter's own mesh instance, deformed in place.
    std::shared_ptr<tb::Mesh> mesh;
    tb::Ref<tb::MeshRenderer> _meshRenderer;
    tb::Ref<tb::MeshFilter> meshFilter;
    // Pushed in. Not stored with the scene.
    bool IsInteractive = false;
    // A mesh animation runs.
    bool isChange = false;
    // Set in the scene: moved by animator triggers instead of the mesh animation.
    bool isUseAnimator = false;
    tb::Ref<tb::Animator> _animator;
    std::string keyAnimator_front = "touch_front";
    std::string keyAnimator_back = "touch_back";
    // Pressed in the current cycle; IsTouched also drives the lean.
    bool IsDone = false;
    bool IsTouched = false;
    // Set in the scene: how the pushed shape is made from the rest shape (see TargetVertex).
    bool isTypeNew = false;
    bool isTypeScale = false;
    float addRange = 0.0f;
    // The material's main texture when the bubble woke, put back when it is coloured white.
    std::shared_ptr<tb::Texture> _currentTexture;

    std::vector<tb::Vector3>& originalVertices() { return shape_.rest; }
    std::vector<tb::Vector3>& displacedVertices() { return shape_.shown; }
    std::vector<tb::Vector3>& targetVertices() { return shape_.target; }
    const std::vector<tb::Vector3>& originalVertices() const { return shape_.rest; }
    const std::vector<tb::Vector3>& displacedVertices() const { return shape_.shown; }
    const std::vector<tb::Vector3>& targetVertices() const { return shape_.target; }

    // Set up when it wakes, so a shape made at a switch can be coloured before its first frame.
    void Awake() override;
    void LateUpdate() override;

    // A press; an accepted one runs `callBack` when its movement ends (animator bubbles at once),
    // a refused one never does.
    void OnEnter(std::function<void()> callBack);
    virtual void EffectMesh(std::function<void()> callBack);
    virtual void OnSetupColor(tb::Color color);
    void OnChange(tb::Color color);
    void OnReset();
    void OnSetupMa(std::shared_ptr<tb::Material> ma);

    // The pushed position of rest vertex `v` for a mesh bubble with these settings.
    static tb::Vector3 TargetVertex(tb::Vector3 v, bool isTypeNew, bool isTypeScale, float addRange);

    void DumpFields(nlohmann::json& out) const override;

protected:
    virtual void Setup();
    // The renderer whose material this bubble colours.
    tb::MeshRenderer* ColourRenderer() const { return _meshRenderer.Get(); }
    void Blend(float t) { shape_.Blend(t, IsInteractive); }

    toykit::ShapeBlend shape_;
    bool setUp_ = false;
    // The shown shape changed since the mesh last took it.
    bool meshStale_ = false;

private:
    void PressAnimator(std::function<void()>& callBack);
};

}  // namespace Game_57
