/*
 * Simulates a cable as a chain of particles between a draggable plug and its outlet, and handles
 * plugging into sockets. Start() lays out the particles and the line that draws them;
 * FixedUpdate() then moves them by Verlet steps and pulls them back to their spacing. The mouse
 * handlers drag the plug and cast a ray for a socket, PlugIn() seats it and scores, and a press on
 * a seated plug goes through resetState(). `isPluging` ties these together: it is set on seating
 * and cleared only when the pull-out ends, and while it is set dragging and seating are refused.
 */
#include "toys/Plug/CableComponent.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Plug/GameController.h"
#include "toys/Plug/Socket.h"
#include "toys/kit/Weak.h"

namespace Plug {

using tb::Vector3;

// Pins the particle to a transform. Setting both positions alike means it starts with no velocity,
// since Verlet reads velocity from their difference.
void CableParticle::Bind(tb::Transform* transform) {
    boundTransform = transform;
    boundRigidbody = transform ? transform->GetComponent<tb::Rigidbody>() : nullptr;
    if (transform) position = oldPosition = transform->Position();
}

void CableComponent::Start() {
    col = GetComponent<tb::BoxCollider>();
    // The particles come first, because the line takes its point count and positions from them.
    // `initialised_` is set last, so an earlier MoveBy() does not try to draw.
    InitCableParticles();
    InitLineRenderer();
    initialised_ = true;
}

void CableComponent::OnDestroy() {
    // The outlet was made with the plug and has no other owner.
    if (tb::Transform* outlet = endPoint.Get()) tb::Destroy(&outlet->Owner());
}

float CableComponent::SegmentLength() const {
    return segments > 0 ? cableLength / static_cast<float>(segments) : 0.0f;
}

float CableComponent::SeatX() const {
    const GameController* game = GameController::Instance();
    return PosXPlugIn + (game ? game->SideOffset() : 0.0f);
}

void CableComponent::InitCableParticles() {
    // An explicit totalSegments wins; otherwise the count is rounded up, so length 2.5 at 3 per
    // unit gives 7.5 and hence 8. At least one segment is kept, so there are always two ends to
    // pin.
    segments = totalSegments > 0 ? totalSegments
                                 : static_cast<int>(std::ceil(std::max(0.0f, cableLength) * segmentsPerUnit));
    segments = std::max(segments, 1);
    const Vector3 start = GetTransform().Position();
    const Vector3 end = endPoint ? endPoint->Position() : start;
    const float distance = Vector3::Distance(start, end);
    // With no outlet, or one at the same spot, the direction is zero and the particles all start
    // on the plug.
    const Vector3 d = distance > 1e-5f ? (end - start) / distance : Vector3::zero();
    points.assign(static_cast<size_t>(segments) + 1, {});
    for (size_t i = 0; i < points.size(); ++i) {
        // Particles are laid at their rest spacing, whatever the real distance, so the chain may
        // stop short of the outlet or overshoot it. Binding the last one moves it onto the outlet,
        // and the solver takes up the difference.
        points[i].position = points[i].oldPosition = start + d * (SegmentLength() * static_cast<float>(i));
    }
    points.front().Bind(&GetTransform());
    if (tb::Transform* outlet = endPoint.Get()) points.back().Bind(outlet);
}

void CableComponent::InitLineRenderer() {
    tb::LineRenderer* l = GetComponent<tb::LineRenderer>();
    if (!l) l = Owner().AddComponent<tb::LineRenderer>();
    l->startWidth = l->endWidth = cableWidth;
    l->shape = {.join = tb::LineJoin::Round, .roundCaps = true};
    l->SetPositionCount(segments + 1);
    if (cableMaterial) l->SetSharedMaterial(cableMaterial);
    l->SetEnabled(true);
    line = l;
    RenderCable(true);
}

// Passing false skips vertex 0. OnMouseDrag() has just put that vertex at the new pointer
// position, while points[0] still holds the one from the last physics step.
void CableComponent::RenderCable(bool firstTime) {
    tb::LineRenderer* l = line.Get();
    if (!l) return;
    for (size_t i = firstTime ? 0 : 1; i < points.size(); ++i)
        l->SetPosition(static_cast<int>(i), points[i].position);
}

void CableComponent::FixedUpdate() {
    // The cable stays still until the plug is first grabbed.
    if (!firstRotate || points.empty()) return;
    // During a drag OnMouseDrag() draws the line instead, so the two do not fight over vertex 0.
    if (!isSelecting || isPluging) RenderCable(true);
    for (int v = 0; v < verletIterations; ++v) {
        // Each pass advances a whole fixed step, so raising verletIterations also makes the cable
        // fall faster, while raising solverIterations only makes it stiffer.
        VerletIntegrate();
        for (int k = 0; k < solverIterations; ++k) SolveConstraints();
    }
}

void CableComponent::VerletIntegrate() {
    const float dt = tb::Time::fixedDeltaTime();
    const Vector3 g = tb::Physics::Gravity() * (dt * dt);
    for (CableParticle& p : points) {
        if (const tb::Transform* bound = p.boundTransform.Get()) {
            p.oldPosition = p.position;
            if (const tb::Rigidbody* body = p.boundRigidbody.Get()) {
                // A pinned end is placed ahead of its body by its velocity. At 2 units a second
                // and a 0.02 second step that is 0.04, or 0.02 for an interpolated body.
                const float share =
                    body->Interpolation() == tb::RigidbodyInterpolation::Interpolate ? 0.5f : 1.0f;
                p.position = body->Position() + body->Velocity() * (dt * share);
            } else {
                p.position = bound->Position();
            }
            continue;
        }
        // The last step's movement stands in for velocity, so no speed is stored. There is no
        // damping term here; gravity adds its acceleration times dt squared.
        const Vector3 next = p.position + (p.position - p.oldPosition) + g;
        p.oldPosition = p.position;
        p.position = next;
    }
}

void CableComponent::SolveConstraints() {
    const float rest = SegmentLength();
    // Fixing one pair disturbs the pair before it, so a single sweep leaves some error, and
    // FixedUpdate() repeats the sweep to shrink it.
    for (size_t i = 0; i + 1 < points.size(); ++i) SolveDistanceConstraint(points[i], points[i + 1], rest);
}

void CableComponent::SolveDistanceConstraint(CableParticle& a, CableParticle& b, float restLength) const {
    const Vector3 delta = b.position - a.position;
    const float d = delta.Magnitude();
    // Nearly coincident particles have no usable direction, and the division below would blow up.
    if (d < kCoincident) return;
    // The share of `delta` to correct. For a rest length of 0.1 and a distance of 0.125 it is 0.2,
    // so two free particles each move 0.0125 closer. When they are too close it turns negative and
    // pushes them apart. A pinned particle never moves, so its free neighbour takes the full
    // correction.
    const float f = (d - restLength) / d;
    const bool aFree = a.IsFree(), bFree = b.IsFree();
    if (aFree && bFree) {
        a.position += delta * (f * 0.5f);
        b.position -= delta * (f * 0.5f);
    } else if (aFree) {
        a.position += delta * f;
    } else if (bFree) {
        b.position -= delta * f;
    }
}

Vector3 CableComponent::PointerAtGrabDepth() const {
    const tb::Camera* camera = tb::Camera::Main();
    const Vector3 p = tb::Input::PointerPosition();
    return camera ? camera->ScreenToWorldPoint({p.x, p.y, screenPoint.z}) : GetTransform().Position();
}

void CableComponent::OnMouseDown() {
    GameController* game = GameController::Instance();
    if (game) game->plugCurrent = this;
    // resetState() leaves `isPluging` set until its tween ends, so this press stops at the next
    // line. A second press during the pull-out stops there too, without taking another point.
    if (pluged) resetState();
    if (isPluging) return;
    if (!firstRotate) {
        firstRotate = true;
        if (GetTransform().ChildCount() > 0) {
            tb::Transform& model = *GetTransform().GetChild(0);
            tb::Tweens::LocalMove(model, posAfter, kHandPoseSeconds);
            tb::Tweens::LocalRotate(model, rotateAfter, kHandPoseSeconds);
        }
        if (tb::BoxCollider* box = col.Get()) {
            box->SetSize(colSizeReset);
            box->SetCenter(colCenterReset);
        }
    }
    isSelecting = true;
    if (const tb::Camera* camera = tb::Camera::Main()) {
        screenPoint = camera->WorldToScreenPoint(GetTransform().Position());
        // screenPoint must be set first, as PointerAtGrabDepth() reads its depth. Keeping the
        // offset stops the plug from jumping to the pointer when grabbed off centre.
        offset = GetTransform().Position() - PointerAtGrabDepth();
    }
}

void CableComponent::OnMouseDrag() {
    // A press that pulled the plug out is not also a drag: it ends with the plug hanging.
    if (isPluging || !isSelecting) return;
    Vector3 p = PointerAtGrabDepth() + offset;
    p.y = std::clamp(p.y, kMinDragY, kMaxDragY);
    if (tb::LineRenderer* l = line.Get(); l && l->PositionCount() > 0) l->SetPosition(0, p);
    RenderCable(false);
    GetTransform().SetPosition(p);

    GameController* game = GameController::Instance();
    if (CableComponent* current = game ? game->plugCurrent.Get() : nullptr) current->PlugIn(Owner().Name());

    tb::RaycastHit hit;
    const Vector3 origin = GetTransform().Position() + posChangeRay;
    if (tb::Physics::Raycast(origin, GetTransform().Forward().Normalized(), hit, rayDistance,
                             collisionMask)) {
        tb::Transform* found = hit.collider ? &hit.collider->GetTransform() : hit.transform.Get();
        if (found) {
            // PlugIn() reads the socket from `s`, so it is set first. If the thing hit has no
            // Socket, `s` becomes null and PlugIn() refuses it.
            s = found->GetComponent<Socket>();
            PlugIn(found->Owner().Name());
        }
    }
}

void CableComponent::OnMouseUp() {
    if (GameController* game = GameController::Instance()) game->plugCurrent = nullptr;
    // A plug seated during the drag stays selected; the end of the pull-out clears that.
    if (!isPluging) isSelecting = false;
}

void CableComponent::PlugIn(const std::string& nameSock) {
    if (std::find(nameTrig.begin(), nameTrig.end(), nameSock) == nameTrig.end() || isPluging) return;
    // A name that fits is not enough: there must be a live socket, and a free one.
    Socket* socket = s.Get();
    if (!socket || socket->pluged || socket->IsDestroyPending()) return;
    isPluging = true;
    // Remembered apart from `s`, which later ray hits overwrite, so that pulling out frees the
    // right socket.
    seatedIn_ = socket;
    MoveToSocket(TypePlug == 1 ? socket->posPlugType1 : socket->posPlug);
    socket->pluged = true;
    pluged = true;
    // With its collider off, a taken socket no longer stops the rays of other plugs.
    if (socket->col) socket->col->SetEnabled(false);
}

void CableComponent::MoveToSocket(Vector3 posSoc) {
    GameController* game = GameController::Instance();
    if (game) {
        game->point += 1;
        game->pointCurrent += 1;
        game->setTextPoint();
        game->PlayRandomAudioPlugIn();
    }
    tb::Transform& t = GetTransform();
    t.SetPosition(posSoc + Vector3(0.0f, kSeatLift, 0.0f));
    // A zero-length tween sets the local x at once, replacing the x that came from the socket.
    tb::Tweens::LocalMoveX(t, SeatX(), 0.0f);
    // Checked last, with the point counted and the plug already in place.
    if (game && game->pointReq == game->pointCurrent) game->GameOver();
}

void CableComponent::resetState() {
    GameController* game = GameController::Instance();
    if (game) {
        game->point -= 1;
        game->pointCurrent -= 1;
        game->setTextPoint();
    }
    pluged = false;
    if (game) game->PlayRandomAudioPlugOut();
    tb::Transform& t = GetTransform();
    tb::Tweens::LocalMoveY(t, t.LocalPosition().y - kPullOutDrop, kPullOutSeconds);
    // The socket is freed only when this tween completes. Until then it counts as taken and its
    // collider stays off, so the plug cannot slip straight back in.
    tb::Tweens::LocalMoveX(t, SeatX(), kPullOutSeconds)
        .OnComplete(toykit::Weak(this, [](CableComponent& plug) {
            plug.isPluging = false;
            if (Socket* socket = plug.seatedIn_.Get()) {
                socket->pluged = false;
                if (socket->col) socket->col->SetEnabled(true);
            }
            plug.seatedIn_ = nullptr;
            plug.isSelecting = false;
        }));
}

void CableComponent::MoveBy(Vector3 delta) {
    tb::Transform& t = GetTransform();
    t.SetPosition(t.Position() + delta);
    if (tb::Transform* outlet = endPoint.Get()) outlet->SetPosition(outlet->Position() + delta);
    // Both positions shift by the same amount, so the move adds no velocity and the cable does not
    // whip.
    for (CableParticle& p : points) {
        p.position += delta;
        p.oldPosition += delta;
    }
    if (initialised_) RenderCable(true);
}

void CableComponent::DumpFields(nlohmann::json& out) const {
    out["isSelecting"] = isSelecting;
    out["isPluging"] = isPluging;
    out["pluged"] = pluged;
    out["firstRotate"] = firstRotate;
}

}  // namespace Plug
