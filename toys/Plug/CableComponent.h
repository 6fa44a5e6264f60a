#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/Plug/CableParticle.h"

namespace tb {
class BoxCollider;
class LineRenderer;
class Material;
class Transform;
}  // namespace tb

namespace Plug {

class Socket;

// One plug on its cable: dragged by the pointer at the depth it was grabbed, it snaps into a
// socket it fits when its forward ray finds one, and comes out again at a press. The cable is a
// chain of particles moved by Verlet integration at the physics step, once the plug has been
// grabbed, with distance constraints between neighbours, drawn as a line.
class CableComponent : public tb::Component {
public:
    static constexpr float kMinDragY = 0.26f;
    static constexpr float kMaxDragY = 1.8f;
    static constexpr float kPullOutSeconds = 0.35f;
    static constexpr float kPullOutDrop = 0.4f;
    static constexpr float kSeatLift = 0.0145f;
    static constexpr float kHandPoseSeconds = 0.15f;
    // Closer than this, two neighbours have no direction to be pulled apart along.
    static constexpr float kCoincident = 1e-6f;

    // Set in the template. The far end is an outlet the template makes as an object of its own: it
    // does not follow the plug but moves with it (MoveBy) and goes when it goes.
    tb::Ref<tb::Transform> endPoint;
    std::shared_ptr<tb::Material> cableMaterial;
    int collisionMask = 0;
    float cableLength = 0.5f;
    int totalSegments = 5;
    float segmentsPerUnit = 2.0f;
    float PosXPlugIn = 2.0f;
    float cableWidth = 0.1f;
    int verletIterations = 1;
    int solverIterations = 1;
    int TypePlug = 0;
    std::vector<std::string> nameTrig;
    tb::Vector3 colSizeReset{0.3f, 0.3f, 0.3f};
    tb::Vector3 colCenterReset{};
    tb::Vector3 posAfter{};
    tb::Vector3 rotateAfter{};
    tb::Vector3 posChangeRay{};
    float rayDistance = 10.0f;

    int segments = 0;
    tb::Ref<tb::LineRenderer> line;
    std::vector<CableParticle> points;
    tb::Vector3 screenPoint;
    tb::Vector3 offset;
    bool isSelecting = false;
    bool firstRotate = false;
    bool isPluging = false;
    bool pluged = false;
    tb::Ref<tb::BoxCollider> col;
    tb::Ref<Socket> s;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Plugs into `s` if `nameSock` is one this plug fits and `s` is free.
    void PlugIn(const std::string& nameSock);
    void MoveToSocket(tb::Vector3 posSoc);
    void resetState();

    void InitCableParticles();
    void InitLineRenderer();
    void RenderCable(bool firstTime);
    void VerletIntegrate();
    void SolveConstraints();
    void SolveDistanceConstraint(CableParticle& a, CableParticle& b, float restLength) const;

    // Moves the plug, its outlet and its cable together (a new board's slot, the board swept aside).
    void MoveBy(tb::Vector3 delta);
    // The rest length of one segment.
    float SegmentLength() const;
    // Seated plugs sit at this world x: the set-up's `PosXPlugIn`, shifted with the board's side.
    float SeatX() const;

    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Vector3 PointerAtGrabDepth() const;
    // The socket this plug sits in (or is leaving), freed when it is out.
    tb::Ref<Socket> seatedIn_;
    bool initialised_ = false;
};

}  // namespace Plug
