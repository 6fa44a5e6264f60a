#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

namespace tb {
class Material;
class MeshRenderer;
}  // namespace tb

namespace GameAdd_PinBall {

// A strip of lamps, one material per lamp on one mesh: every 0.2 s the next lamp lights, running
// from the last to the first and round again, so the light chases along the strip.
class LineScript : public tb::Component {
public:
    static constexpr float kStepSeconds = 0.2f;

    // Set in the scene.
    tb::Color _color = tb::Color::white();

    tb::Ref<tb::MeshRenderer> meshRenderer;
    std::vector<std::shared_ptr<tb::Material>> materials;

    // The lamp lit now, or -1.
    int Lit() const { return lit_; }
    // Lights the next lamp and puts out the one before it.
    void Step();

    void Start() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    int lit_ = -1;
};

}  // namespace GameAdd_PinBall
