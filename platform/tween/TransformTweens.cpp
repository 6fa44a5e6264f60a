/*
 * Builds the tweens that move, turn, scale, punch, shake or walk a Transform. Each public function
 * picks a channel (which property, world or local) and hands its values to one of the private
 * builders, which take a fresh record from Make, fill in what their motion needs and return a weak
 * handle. Nothing is animated or read from the Transform here: the record only describes the
 * tween, and the TweenSystem plays it later. When no engine runs, the builders skip the filling
 * and return an inactive handle, so callers can chain setters without checking.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/TweenWobble.h"

namespace tb::Tweens {

namespace {

using detail::GivenForm;
using detail::TweenChannel;
using detail::TweenMotion;
using detail::TweenRecord;

// One bit per axis: 1 is x, 2 is y and 4 is z, so 7 is all three. The single-axis shortcuts pass
// just their own bit.
constexpr uint8_t AllAxes = 7;

// The record of a fresh shortcut tween on `t`, or null when no engine runs.
TweenRecord* Make(Transform& t, TweenChannel channel, TweenMotion motion, float duration,
                  detail::TweenId& id) {
    // Without a system, `id` keeps its default generation of 0, which names no tween. The callers
    // return a handle on it either way.
    TweenSystem* system = TweenSystem::Get();
    if (!system) return nullptr;
    id = system->Create(channel, motion, duration);
    TweenRecord* r = system->Resolve(id);
    // The subject is the Transform being changed and the target is what Kill(target) matches. They
    // start out the same, but SetTarget later replaces only the target, so a tween can be grouped
    // under another object and still move this Transform.
    r->subject = &t;
    r->target = &t;
    r->hasTarget = true;
    return r;
}

// Blends a three-part value straight to `end`. Only the axes in the mask belong to the tween, so x
// and y of one Transform can be driven by two tweens with different durations.
TweenHandle Vector(Transform& t, TweenChannel channel, Vector3 end, float duration, uint8_t axes = AllAxes) {
    detail::TweenId id;
    if (TweenRecord* r = Make(t, channel, TweenMotion::Lerp, duration, id)) {
        r->given = end;
        r->axisMask = axes;
    }
    return TweenHandle(id);
}

// Picks the motion from the rotate mode; Fast is the one left at Slerp. Going from 0 to 360 about
// y, Slerp sees equal rotations and stays still, while EulerLerp passes through 90, 180 and 270.
TweenHandle Turn(Transform& t, TweenChannel channel, Vector3 euler, float duration, RotateMode mode) {
    TweenMotion motion = TweenMotion::Slerp;
    if (mode == RotateMode::FastBeyond360) motion = TweenMotion::EulerLerp;
    if (mode == RotateMode::WorldAxisAdd) motion = TweenMotion::AddWorld;
    if (mode == RotateMode::LocalAxisAdd) motion = TweenMotion::AddLocal;
    detail::TweenId id;
    if (TweenRecord* r = Make(t, channel, motion, duration, id)) {
        r->given = euler;
        // A Slerp record can hold a quaternion, Euler angles or a point to look at in `given`, so
        // the form must say which. The other motions use the angles as they are and need no mark.
        if (motion == TweenMotion::Slerp) r->form = GivenForm::Euler;
    }
    return TweenHandle(id);
}

// Slerps to a finished quaternion. It fills all four parts of `given` and leaves the form at its
// default, which is what tells it apart from the Euler case in Turn.
TweenHandle TurnTo(Transform& t, TweenChannel channel, Quaternion end, float duration) {
    detail::TweenId id;
    if (TweenRecord* r = Make(t, channel, TweenMotion::Slerp, duration, id))
        r->given = {end.x, end.y, end.z, end.w};
    return TweenHandle(id);
}

// Stores the kick in `given`, the swing count in params[0] and the elasticity in params[1]. The
// meaning of the params slots depends on the motion, so whatever plays a Punch must read them in
// this order.
TweenHandle Punch(Transform& t, TweenChannel channel, Vector3 punch, float duration, int vibrato,
                  float elasticity) {
    detail::TweenId id;
    if (TweenRecord* r = Make(t, channel, TweenMotion::Punch, duration, id)) {
        r->given = punch;
        r->params[0] = static_cast<float>(vibrato);
        r->params[1] = elasticity;
    }
    return TweenHandle(id);
}

TweenHandle Shake(Transform& t, TweenChannel channel, float duration, Vector3 strength, int vibrato,
                  float randomness) {
    detail::TweenId id;
    if (TweenRecord* r = Make(t, channel, TweenMotion::Shake, duration, id)) {
        // The swings are drawn now and kept as points, so replaying the tween uses the same ones.
        // With no engine running this line is not reached and no keys are made.
        r->Extras().points = detail::TweenWobble::ShakeKeys(strength, vibrato, randomness);
    }
    return TweenHandle(id);
}

// Stores the waypoints in the same points list that Shake uses for its keys; the motion tells the
// two apart. The start position is not among them, since it is only known when the tween starts.
TweenHandle Walk(Transform& t, TweenChannel channel, std::vector<Vector3> waypoints, float duration,
                 PathType type) {
    detail::TweenId id;
    if (TweenRecord* r = Make(t, channel, TweenMotion::Path, duration, id)) {
        r->Extras().points = std::move(waypoints);
        r->pathType = type;
    }
    return TweenHandle(id);
}

}  // namespace

TweenHandle Move(Transform& t, Vector3 end, float duration) {
    return Vector(t, TweenChannel::Position, end, duration);
}
TweenHandle MoveX(Transform& t, float end, float duration) {
    // The zeros for y and z are only filler: mask 1 leaves those axes out, so the object is not
    // pulled towards 0 on them. The other single-axis shortcuts work the same way with masks 2 and
    // 4.
    return Vector(t, TweenChannel::Position, {end, 0, 0}, duration, 1);
}
TweenHandle MoveY(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::Position, {0, end, 0}, duration, 2);
}
TweenHandle MoveZ(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::Position, {0, 0, end}, duration, 4);
}
TweenHandle LocalMove(Transform& t, Vector3 end, float duration) {
    return Vector(t, TweenChannel::LocalPosition, end, duration);
}
TweenHandle LocalMoveX(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::LocalPosition, {end, 0, 0}, duration, 1);
}
TweenHandle LocalMoveY(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::LocalPosition, {0, end, 0}, duration, 2);
}
TweenHandle LocalMoveZ(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::LocalPosition, {0, 0, end}, duration, 4);
}

TweenHandle Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return Turn(t, TweenChannel::Rotation, euler, duration, mode);
}
TweenHandle LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return Turn(t, TweenChannel::LocalRotation, euler, duration, mode);
}
TweenHandle RotateQuaternion(Transform& t, Quaternion end, float duration) {
    return TurnTo(t, TweenChannel::Rotation, end, duration);
}
TweenHandle LocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
    return TurnTo(t, TweenChannel::LocalRotation, end, duration);
}

// Keeps the point itself rather than a rotation worked out now, because the Transform may have
// moved by the time the tween starts. The up vector goes into params, as `given` is taken by the
// point.
TweenHandle LookAt(Transform& t, Vector3 towards, float duration, Vector3 up) {
    detail::TweenId id;
    if (TweenRecord* r = Make(t, TweenChannel::Rotation, TweenMotion::Slerp, duration, id)) {
        r->given = towards;
        r->form = GivenForm::LookPoint;
        r->params[0] = up.x;
        r->params[1] = up.y;
        r->params[2] = up.z;
    }
    return TweenHandle(id);
}

TweenHandle Scale(Transform& t, Vector3 end, float duration) {
    return Vector(t, TweenChannel::LocalScale, end, duration);
}
// One number for all axes: 2 becomes (2, 2, 2). Unlike the single-axis versions, it drives the
// whole scale.
TweenHandle Scale(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::LocalScale, {end, end, end}, duration);
}
TweenHandle ScaleX(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::LocalScale, {end, 0, 0}, duration, 1);
}
TweenHandle ScaleY(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::LocalScale, {0, end, 0}, duration, 2);
}
TweenHandle ScaleZ(Transform& t, float end, float duration) {
    return Vector(t, TweenChannel::LocalScale, {0, 0, end}, duration, 4);
}

// Uses the world position channel, with the height in params[0] and the number of hops in
// params[1].
TweenHandle Jump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
    detail::TweenId id;
    if (TweenRecord* r = Make(t, TweenChannel::Position, TweenMotion::Jump, duration, id)) {
        r->given = end;
        r->params[0] = jumpPower;
        // At least one hop is kept, so a count of 0 or -3 gives 1.
        r->params[1] = static_cast<float>(std::max(1, numJumps));
    }
    return TweenHandle(id);
}

// Punches and shakes work on the local channels, so the kick is measured in the parent's space.
TweenHandle PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, TweenChannel::LocalPosition, punch, duration, vibrato, elasticity);
}
TweenHandle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, TweenChannel::LocalScale, punch, duration, vibrato, elasticity);
}
TweenHandle PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, TweenChannel::LocalRotation, punch, duration, vibrato, elasticity);
}

// The single strength is spread over the axes, so 0.5 becomes (0.5, 0.5, 0.5). The rotation and
// scale versions do the same.
TweenHandle ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness) {
    return Shake(t, TweenChannel::LocalPosition, duration, Vector3::one() * strength, vibrato, randomness);
}
TweenHandle ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness) {
    return Shake(t, TweenChannel::LocalPosition, duration, strength, vibrato, randomness);
}
TweenHandle ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness) {
    return Shake(t, TweenChannel::LocalRotation, duration, Vector3::one() * strength, vibrato, randomness);
}
TweenHandle ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness) {
    return Shake(t, TweenChannel::LocalRotation, duration, strength, vibrato, randomness);
}
TweenHandle ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness) {
    return Shake(t, TweenChannel::LocalScale, duration, Vector3::one() * strength, vibrato, randomness);
}
TweenHandle ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness) {
    return Shake(t, TweenChannel::LocalScale, duration, strength, vibrato, randomness);
}

// The list is taken by value and moved on to the record, so a caller that passes a temporary pays
// for no copy of the waypoints.
TweenHandle Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type) {
    return Walk(t, TweenChannel::Position, std::move(waypoints), duration, type);
}
TweenHandle LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type) {
    return Walk(t, TweenChannel::LocalPosition, std::move(waypoints), duration, type);
}

}  // namespace tb::Tweens
