#pragma once

#include "platform/engine/Ref.h"
#include "platform/mesh/deform/Deformer.h"
#include "platform/mesh/deform/IFactor.h"

namespace tb {
class Transform;
}

namespace Game_82 {

// Attracts vertices toward a centre point, or repels them, with a distance falloff, as a
// parallel job over the deformable's working buffer. Placed and tuned in the scene (the squishies
// breathe with one); the toy's own code never changes its settings. Keeps no state between
// updates: each Process reads the buffer it is handed.
class DeformerSquishy : public tb::Deformer, public tb::IFactor {
public:
    static constexpr const char* kName = "Squishy";
    static constexpr const char* kDescription = "Attracts or repels vertices from a point";
    static constexpr int kBatchSize = 64;

    // Registers the class with the deformation layer under kName; call before scenes look it up.
    static void Register();

    // Positive pulls toward the centre, negative pushes away, 0 switches the deformer off. A value
    // that is not a finite number is refused with a log line and reads as 0.
    float Factor() const override { return factor; }
    void SetFactor(float value) override;
    // The exponent of the falloff; written values below 0 are stored as 0.
    float Falloff() const { return falloff; }
    void SetFalloff(float value);
    // The point and frame toward which vertices move; this deformer's own transform until set.
    tb::Transform* Center();
    void SetCenter(tb::Transform* value) { center = value; }

    tb::DataFlag DataFlags() const override { return tb::DataFlag::Vertices; }
    tb::JobHandle Process(tb::MeshData& data, tb::JobHandle dependency) override;

    void DumpFields(nlohmann::json& out) const override;

private:
    float factor = 0.0f;
    float falloff = 2.0f;
    tb::Ref<tb::Transform> center;
};

}  // namespace Game_82
