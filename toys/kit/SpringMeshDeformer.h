#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

namespace toykit {

// A soft mesh that forces push in and damped springs pull back: every vertex keeps a velocity, is
// drawn back to its rest position every frame, and the mesh shows the result with its normals
// recalculated before it is drawn, touched or not. The step runs on the job system in batches. Forces,
// springs and velocities work in scaled units (mesh units times the object's local scale x), so the same
// numbers feel the same at any size. Subclasses give the force law; they call SetUpSpringMesh when their
// set-up is due. Needs a MeshFilter.
class SpringMeshDeformer : public tb::Component {
public:
    // Set in the scene.
    float springForce = 20.0f;
    float damping = 5.0f;
    float valueChange = 5.0f;
    // Replaced at set-up by the object's local scale x.
    float uniformScale = 0.1f;

    std::shared_ptr<tb::Mesh> deformingMesh;
    // Rest shape and current shape, in mesh space; one entry per vertex of the mesh, in its order.
    std::vector<tb::Vector3> originalVertices;
    std::vector<tb::Vector3> displacedVertices;
    // Scaled units per second.
    std::vector<tb::Vector3> vertexVelocities;
    bool m_isStart = false;

    // One spring step of vertex i over this frame's time.
    void UpdateVertex(int i);
    // The frame's step for every vertex, then the mesh takes the shape.
    void StepSprings(float dt);
    // Every vertex back at rest, every velocity zero; the mesh shows it at the next step.
    void ResetShape();

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

protected:
    // Takes the mesh filter's own mesh instance and the scale; false (logged) without a mesh.
    bool SetUpSpringMesh();
    // False, logged once until it recovers, while uniformScale is zero or not finite: the step
    // divides by it, and one such frame would fill the mesh with NaN for good. The mesh then
    // keeps its shape and forces do nothing.
    bool CanDeform();

    // Vertices per batch of the job system's work, for the step and for a subclass's forces.
    static constexpr int kVertexBatch = 2048;

private:
    void StepVertex(size_t i, float dt);
    // Vertices that share a rest position (UV seams, poles) are one point of the surface: the
    // mesh averages their normals, so a dent shows no crease along the seam.
    void WeldSeams();

    bool warnedScale_ = false;
};

}  // namespace toykit
