/*
 * Forwards the free functions to the current engine's tween system. The value tweens share one
 * template, which creates a record on the custom channel, fills in its accessors and end value,
 * and returns a handle. Making something goes through Get, which may install the system; killing,
 * completing and querying go through Find, so they never install one and report 0 or false without
 * it.
 */
#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/tween/TweenSystem.h"

namespace tb::Tweens {

namespace {

template <class T>
TweenHandle Custom(std::function<T()> getter, std::function<void(T)> setter, Vector4 end, float duration,
                   detail::TweenMotion motion) {
    // Checked before the system is fetched, so a rejected call neither installs it nor leaves a
    // half-filled tween behind.
    if (!getter || !setter) {
        LogError("Tweens::To needs both a getter and a setter; no tween was made");
        return {};
    }
    TweenSystem* system = TweenSystem::Get();
    if (!system) return {};
    const detail::TweenId id = system->Create(detail::TweenChannel::Custom, motion, duration);
    detail::TweenRecord& r = *system->Resolve(id);
    r.access = detail::Accessor<T>{std::move(getter), std::move(setter)};
    // Only the given value is stored. The real end is settled when the tween starts, since a
    // relative tween has to add it to the value the getter returns then.
    r.given = end;
    return TweenHandle(id);
}

}  // namespace

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Custom<float>(std::move(getter), std::move(setter), {end, 0, 0, 0}, duration,
                         detail::TweenMotion::Lerp);
}

TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
               float duration) {
    return Custom<Vector2>(std::move(getter), std::move(setter), end, duration, detail::TweenMotion::Lerp);
}

TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration) {
    return Custom<Vector3>(std::move(getter), std::move(setter), end, duration, detail::TweenMotion::Lerp);
}

TweenHandle To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
               float duration) {
    return Custom<Vector4>(std::move(getter), std::move(setter), end, duration, detail::TweenMotion::Lerp);
}

TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Custom<Color>(std::move(getter), std::move(setter), static_cast<Vector4>(end), duration,
                         detail::TweenMotion::Lerp);
}

TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
               float duration) {
    // Slerp reads these four numbers back as a quaternion, so they must stay in x, y, z, w order.
    return Custom<Quaternion>(std::move(getter), std::move(setter), {end.x, end.y, end.z, end.w}, duration,
                              detail::TweenMotion::Slerp);
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // To would refuse an empty setter as well; testing here lets the log name the function that
    // was called.
    if (!onUpdate) {
        LogError("Tweens::Value needs an update function; no tween was made");
        return {};
    }
    // The getter returns a copy of `from`, so nothing outside has to stay alive for it. Value(0,
    // 10, 2, f) hands f the value 5 halfway through on a linear ease.
    return To([from] { return from; }, std::move(onUpdate), to, duration);
}

Sequence NewSequence() {
    TweenSystem* system = TweenSystem::Get();
    // With no engine the caller gets a default Sequence.
    return system ? Sequence(system->CreateSequence()) : Sequence();
}

int Kill(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::Find();
    return system ? system->KillTarget(target, complete) : 0;
}

int Kill(std::string_view id, bool complete) {
    TweenSystem* system = TweenSystem::Find();
    return system ? system->KillId(id, complete) : 0;
}

int KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Find();
    return system ? system->KillAll(complete) : 0;
}

int CompleteAll() {
    TweenSystem* system = TweenSystem::Find();
    return system ? system->CompleteAll() : 0;
}

bool IsTweening(const Object* target, bool onlyPlaying) {
    TweenSystem* system = TweenSystem::Find();
    return system && system->IsTweening(target, onlyPlaying);
}

int ActiveCount() {
    TweenSystem* system = TweenSystem::Find();
    return system ? static_cast<int>(system->ActiveCount()) : 0;
}

}  // namespace tb::Tweens
