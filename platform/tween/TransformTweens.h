#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenHandle.h"

namespace tb {
class Transform;
}

// Shortcuts that tween a Transform. Their target is the Transform, and they stop without a trace
// when its object is destroyed. Start values are read when the tween starts, after its delay.
namespace tb::Tweens {

// World position, or a single world axis of it.
TweenHandle Move(Transform& t, Vector3 end, float duration);
TweenHandle MoveX(Transform& t, float end, float duration);
TweenHandle MoveY(Transform& t, float end, float duration);
TweenHandle MoveZ(Transform& t, float end, float duration);
TweenHandle LocalMove(Transform& t, Vector3 end, float duration);
TweenHandle LocalMoveX(Transform& t, float end, float duration);
TweenHandle LocalMoveY(Transform& t, float end, float duration);
TweenHandle LocalMoveZ(Transform& t, float end, float duration);

// Euler angles in degrees; see RotateMode for how the turn is made.
TweenHandle Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle RotateQuaternion(Transform& t, Quaternion end, float duration);
TweenHandle LocalRotateQuaternion(Transform& t, Quaternion end, float duration);
// Turns to face a world point (as Transform::LookAt would), by the shortest arc.
TweenHandle LookAt(Transform& t, Vector3 towards, float duration, Vector3 up = Vector3::up());

// Local scale.
TweenHandle Scale(Transform& t, Vector3 end, float duration);
TweenHandle Scale(Transform& t, float end, float duration);
TweenHandle ScaleX(Transform& t, float end, float duration);
TweenHandle ScaleY(Transform& t, float end, float duration);
TweenHandle ScaleZ(Transform& t, float end, float duration);

// Moves to `end` in world space while hopping `numJumps` times up to `jumpPower` above the line.
TweenHandle Jump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);

// A kick by `punch` that swings back `vibrato` times while dying down, ending where it began.
// Elasticity (0..1) is how far the swings go past the rest value. Local position, scale, and
// local rotation (punch in Euler degrees).
TweenHandle PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenHandle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
TweenHandle PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);

// A random shake of `vibrato` swings that dies down and ends where it began. Each swing turns by
// up to `randomness` degrees (0..180) from the opposite of the last one. The offsets are drawn
// from the shared Random stream when the tween is made, so a seeded test repeats. Strength is in
// units for position and scale and in degrees for rotation, per axis with the Vector3 overloads.
TweenHandle ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                          float randomness = 90.0f);
TweenHandle ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90.0f);
TweenHandle ShakeRotation(Transform& t, float duration, float strength = 90.0f, int vibrato = 10,
                          float randomness = 90.0f);
TweenHandle ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90.0f);
TweenHandle ShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                       float randomness = 90.0f);
TweenHandle ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90.0f);

// From the position found at the start through every waypoint, at an even speed. With
// SetRelative the waypoints are offsets from that start.
TweenHandle Path(Transform& t, std::vector<Vector3> waypoints, float duration,
                 PathType type = PathType::Linear);
TweenHandle LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::Linear);

}  // namespace tb::Tweens
