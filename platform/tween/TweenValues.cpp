/*
 * Turns a tween's progress into a value and stores it on a Transform or through a custom setter.
 * Values travel between the steps as a Vector4: a float sits in x, a quaternion fills all four
 * parts. Capture has to run first, since it reads the current value into the record's start and
 * settles the end. Apply then works from those stored values and not from what it wrote last, so
 * progress may jump in either direction without drift building up.
 */
#include "platform/tween/TweenValues.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenWobble.h"

namespace tb::detail {

namespace {

Vector4 Pack(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Unpack(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
Vector3 Xyz(Vector4 v) {
    return {v.x, v.y, v.z};
}

// a·(1 − t) + b·t rather than a + (b − a)·t: at t = 1 it gives b exactly.
float Mix(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}
Vector4 Mix(Vector4 a, Vector4 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t), Mix(a.w, b.w, t)};
}

// The rotation from a to b taken `times` times over.
Quaternion Repeat(Quaternion a, Quaternion b, int times) {
    Quaternion delta = b * Quaternion::Inverse(a);
    // q and -q are the same rotation, but a negative w describes the long way round. With w = -0.5
    // the angle would be 240 degrees; negated, it is 120 about the opposite axis, which is the
    // short arc that gets repeated.
    if (delta.w < 0.0f) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
    float degrees;
    Vector3 axis;
    delta.ToAngleAxis(degrees, axis);
    // Multiplying the angle keeps the axis fixed: a step of 100 degrees taken 3 times is a turn of
    // 300.
    return Quaternion::AngleAxis(degrees * static_cast<float>(times), axis);
}

template <class T>
Vector4 ToVector4(const T& v) {
    if constexpr (std::is_same_v<T, float>) {
        return {v, 0.0f, 0.0f, 0.0f};
    } else if constexpr (std::is_same_v<T, Color>) {
        return static_cast<Vector4>(v);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return Pack(v);
    } else {
        return Vector4(v);
    }
}

template <class T>
T FromVector4(Vector4 v) {
    if constexpr (std::is_same_v<T, float>) {
        return v.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return Color(v);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // Mixed or multiplied components can leave unit length, so a custom setter is handed a
        // normalized rotation.
        return Unpack(v).Normalized();
    } else {
        return static_cast<T>(v);
    }
}

// Bits 1, 2 and 4 choose x, y and z. A mask of 5 takes x and z from the new value and leaves y as
// it is now.
Vector3 Masked(Vector3 current, Vector3 value, uint8_t mask) {
    if (mask & 1) current.x = value.x;
    if (mask & 2) current.y = value.y;
    if (mask & 4) current.z = value.z;
    return current;
}

}  // namespace

// The layout of the result depends on the motion as well as the channel: a rotation comes back as
// angles in degrees for EulerLerp and as quaternion components for the other motions. Apply must
// decode r.start the same way.
Vector4 TweenValues::Read(TweenRecord& r) {
    Transform* t = r.subject.Get();
    const bool euler = r.motion == TweenMotion::EulerLerp;
    switch (r.channel) {
        case TweenChannel::Custom:
            return std::visit(
                [](auto& access) -> Vector4 {
                    if constexpr (std::is_same_v<std::decay_t<decltype(access)>, std::monostate>) {
                        return {};
                    } else {
                        return ToVector4(access.get());
                    }
                },
                r.access);
        case TweenChannel::Position:
            return t->Position();
        case TweenChannel::LocalPosition:
            return t->LocalPosition();
        case TweenChannel::LocalScale:
            return t->LocalScale();
        case TweenChannel::Rotation:
            return euler ? Vector4(t->EulerAngles()) : Pack(t->Rotation());
        case TweenChannel::LocalRotation:
            return euler ? Vector4(t->LocalEulerAngles()) : Pack(t->LocalRotation());
        case TweenChannel::None:
            break;
    }
    return {};
}

// Rotation channels expect quaternion components here. Motions that hold angles, such as
// EulerLerp, build the quaternion themselves and call WriteRotation directly.
void TweenValues::Write(TweenRecord& r, Vector4 value) {
    switch (r.channel) {
        case TweenChannel::Custom:
            std::visit(
                [value](auto& access) {
                    using A = std::decay_t<decltype(access)>;
                    // The getter's return type picks the conversion, so the setter receives the
                    // same type that was read. A record without accessors writes nothing.
                    if constexpr (!std::is_same_v<A, std::monostate>) {
                        using T = std::decay_t<decltype(access.get())>;
                        access.set(FromVector4<T>(value));
                    }
                },
                r.access);
            return;
        case TweenChannel::Rotation:
        case TweenChannel::LocalRotation:
            WriteRotation(r, Unpack(value));
            return;
        default:
            WriteVector(r, Xyz(value));
            return;
    }
}

void TweenValues::WriteVector(TweenRecord& r, Vector3 value) {
    Transform& t = *r.subject.Get();
    const bool all = (r.axisMask & 7) == 7;
    switch (r.channel) {
        case TweenChannel::Position:
            // With some axes masked off, the current value is read again on each write, so other
            // code can go on moving those axes while the tween runs.
            t.SetPosition(all ? value : Masked(t.Position(), value, r.axisMask));
            break;
        case TweenChannel::LocalPosition:
            t.SetLocalPosition(all ? value : Masked(t.LocalPosition(), value, r.axisMask));
            break;
        case TweenChannel::LocalScale:
            t.SetLocalScale(all ? value : Masked(t.LocalScale(), value, r.axisMask));
            break;
        default:
            break;
    }
}

void TweenValues::WriteRotation(TweenRecord& r, Quaternion q) {
    Transform& t = *r.subject.Get();
    if (r.channel == TweenChannel::Rotation) {
        t.SetRotation(q);
    } else {
        t.SetLocalRotation(q);
    }
}

// Fills r.start and r.end once, from where the subject is at this moment. Apply relies on both, so
// a later change to the target of a relative tween does not shift its end.
void TweenValues::Capture(TweenRecord& r) {
    // From() may have read the value already, when it was called.
    if (r.motion == TweenMotion::None || r.fromCaptured) return;
    const Vector4 current = Read(r);
    r.start = current;
    switch (r.motion) {
        case TweenMotion::Lerp:
        case TweenMotion::EulerLerp:
        case TweenMotion::Jump:
            // Starting at 5 with 3 given, a relative tween ends at 8 and an absolute one at 3.
            r.end = r.relative ? current + r.given : r.given;
            break;
        case TweenMotion::Slerp: {
            const Quaternion q = Unpack(current);
            if (r.form == GivenForm::LookPoint) {
                const Vector3 from = r.subject.Get()->Position();
                const Vector3 up{r.params[0], r.params[1], r.params[2]};
                // The direction is taken from the world position at capture. It is not worked out
                // again, so a Transform that moves during the tween still ends on this rotation.
                const Quaternion look = Quaternion::LookRotation(Xyz(r.given) - from, up);
                // A local rotation faces the point when its parent's rotation is taken off.
                Transform* parent =
                    r.channel == TweenChannel::LocalRotation ? r.subject.Get()->Parent() : nullptr;
                r.end = Pack(parent ? Quaternion::Inverse(parent->Rotation()) * look : look);
            } else if (r.form == GivenForm::Euler) {
                const Vector3 euler = Xyz(r.given);
                // A relative turn given as angles is added to the current angles, axis by axis.
                r.end =
                    Pack(r.relative ? Quaternion::Euler(q.EulerAngles() + euler) : Quaternion::Euler(euler));
            } else {
                // Multiplying on the right applies the given turn in the rotation's own axes.
                r.end = r.relative ? Pack(q * Unpack(r.given)) : r.given;
            }
            break;
        }
        case TweenMotion::Path: {
            std::vector<Vector3>& points = r.Extras().points;
            const Vector3 from = Xyz(current);
            if (r.relative) {
                // Relative points are offsets from the start, so they are shifted before the start
                // itself goes in front; the other order would shift the start too.
                for (Vector3& p : points) p += from;
            }
            points.insert(points.begin(), from);
            // Measured only once the list is complete, because Apply passes these lengths and
            // points to Evaluate together. The list is changed in place, so running this twice on
            // one record would add another start point.
            TweenPath::Measure(points, r.pathType, r.extras->lengths);
            r.end = points.back();
            break;
        }
        default:
            r.end = current;
            break;  // punch, shake and the added rotations start and end here
    }
}

void TweenValues::Apply(TweenRecord& r, float eased, int increments) {
    // A reversed tween swaps its ends: eased 0.25 becomes 0.75. Punch and shake use `eased`
    // itself, as they leave from and return to the start either way.
    const float p = r.reversed ? 1.0f - eased : eased;
    const auto inc = static_cast<float>(increments);
    switch (r.motion) {
        case TweenMotion::Lerp: {
            Vector4 v = Mix(r.start, r.end, p);
            // Each earlier pass adds the whole distance again. From 0 to 10, halfway through with
            // increments = 2, the value is 5 + 20 = 25.
            if (increments != 0) v += (r.end - r.start) * inc;
            Write(r, v);
            return;
        }
        case TweenMotion::Slerp: {
            const Quaternion a = Unpack(r.start);
            const Quaternion b = Unpack(r.end);
            Quaternion q = p <= 0.0f ? a : (p == 1.0f ? b : Quaternion::SlerpUnclamped(a, b, p));
            // The repeated turn goes on the left because it was measured as b times the inverse of
            // a. One repeat takes a to b, so the next pass begins where the last one ended.
            if (increments != 0) q = Repeat(a, b, increments) * q;
            Write(r, Pack(q));
            return;
        }
        case TweenMotion::EulerLerp: {
            // Mixing angles keeps turns that a quaternion would lose: from 10 to 370 degrees is a
            // full revolution here.
            Vector4 e = Mix(r.start, r.end, p);
            if (increments != 0) e += (r.end - r.start) * inc;
            WriteRotation(r, Quaternion::Euler(Xyz(e)));
            return;
        }
        case TweenMotion::AddWorld:
        case TweenMotion::AddLocal: {
            // The angles are scaled before they become a quaternion, so turns past 360 survive.
            // With 90 degrees given, p = 0.5 and 2 increments, the turn is 225.
            const Quaternion turn = Quaternion::Euler(Xyz(r.given) * (p + inc));
            const Quaternion base = Unpack(r.start);
            WriteRotation(r, r.motion == TweenMotion::AddWorld ? turn * base : base * turn);
            return;
        }
        case TweenMotion::Jump: {
            Vector3 v = Xyz(Mix(r.start, r.end, p));
            if (increments != 0) v += Xyz(r.end - r.start) * inc;
            // The fraction f restarts at each hop, and 4f(1 - f) is 0 at its ends and 1 in the
            // middle. With one hop of height 2, p = 0.5 lifts y by 2, and p = 1 lands on the end
            // value.
            const float hops = p * std::max(1.0f, r.params[1]);
            const float f = hops - std::floor(hops);
            v.y += r.params[0] * 4.0f * f * (1.0f - f);
            WriteVector(r, v);
            return;
        }
        case TweenMotion::Punch:
        case TweenMotion::Shake: {
            const Vector3 offset = r.motion == TweenMotion::Punch
                                       ? TweenWobble::Punch(Xyz(r.given), eased, r.params[0], r.params[1])
                                       : TweenWobble::Shake(r.Extras().points, eased);
            if (r.channel == TweenChannel::LocalRotation) {
                WriteRotation(r, Unpack(r.start) * Quaternion::Euler(offset));
            } else {
                WriteVector(r, Xyz(r.start) + offset);
            }
            return;
        }
        case TweenMotion::Path: {
            const TweenExtras& x = r.Extras();
            Vector3 v = TweenPath::Evaluate(x.points, x.lengths, r.pathType, p);
            // Later passes continue from the path's last point, so the whole curve moves by last
            // minus first.
            if (increments != 0 && !x.points.empty()) v += (x.points.back() - x.points.front()) * inc;
            WriteVector(r, v);
            return;
        }
        case TweenMotion::None:
            return;
    }
}

}  // namespace tb::detail
