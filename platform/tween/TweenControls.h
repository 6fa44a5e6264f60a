#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenOps.h"

namespace tb {

// What tweens and sequences share: a small weak handle with fluent setters, controls and queries.
// Once the tween has finished or was killed the handle goes inactive and every call on it does
// nothing. Setters return the handle itself (as its own type), so calls chain:
//   Tweens::Move(t, to, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
template <class Self>
class TweenControls {
public:
    bool IsActive() const { return detail::TweenOps::IsActive(id_); }
    explicit operator bool() const { return IsActive(); }

    // overshoot is the overshoot of Back, the amplitude of Elastic and the flash count of the
    // flash curves; period is the period of Elastic and the power of the flash curves.
    Self SetEase(Ease ease, float overshootOrAmplitude = Eases::DefaultOvershoot, float period = 0.0f) const {
        detail::TweenOps::SetEase(id_, ease, overshootOrAmplitude, period);
        return self();
    }
    // Any curve of the progress 0..1; it should map 0 to 0 and 1 to 1, and must not touch tweens.
    Self SetEase(std::function<float(float)> curve) const {
        detail::TweenOps::SetEaseCurve(id_, std::move(curve));
        return self();
    }
    // Waits this long (once, not per loop) before starting; only before the tween has started.
    Self SetDelay(float seconds) const {
        detail::TweenOps::SetDelay(id_, seconds);
        return self();
    }
    // loops: how many times to play, -1 for ever (0 counts as 1).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        detail::TweenOps::SetLoops(id_, loops, type);
        return self();
    }
    // Runs on unscaled time, so it goes on while the game's time scale is 0.
    Self SetUpdate(bool unscaledTime) const {
        detail::TweenOps::SetUpdate(id_, unscaledTime);
        return self();
    }
    // What Tweens::Kill(target) and IsTweening match. When the target is destroyed the tween is
    // dropped at its next update without another call to its setter or callbacks, which is what
    // makes a setter that captures the target safe.
    Self SetTarget(Object* target) const {
        detail::TweenOps::SetTarget(id_, target);
        return self();
    }
    template <class T>
    Self SetTarget(const Ref<T>& target) const {
        return SetTarget(static_cast<Object*>(target.Get()));
    }
    // The end value is an offset from the value found at the start. Call it before From().
    Self SetRelative(bool relative = true) const {
        detail::TweenOps::SetRelative(id_, relative);
        return self();
    }
    // Plays from the given value to the one the tween finds. With applyNow (the default) it reads
    // the current value and jumps to the given one at once, so a delayed pop-in does not show the
    // final state first; otherwise both happen when the tween starts.
    Self From(bool applyNow = true) const {
        detail::TweenOps::From(id_, applyNow);
        return self();
    }
    // With autoKill off a finished tween stays (paused at its end) until killed, so it can be
    // restarted or rewound.
    Self SetAutoKill(bool autoKill) const {
        detail::TweenOps::SetAutoKill(id_, autoKill);
        return self();
    }
    Self SetId(std::string id) const {
        detail::TweenOps::SetId(id_, std::move(id));
        return self();
    }

    // OnStart once, when the delay is over; OnUpdate after every change of value; OnStepComplete at
    // the end of every loop; OnComplete once at the end of the last one; OnKill when it goes,
    // however it goes (except when its target was destroyed).
    Self OnStart(std::function<void()> fn) const {
        return On(detail::TweenOps::Callback::Start, std::move(fn));
    }
    Self OnUpdate(std::function<void()> fn) const {
        return On(detail::TweenOps::Callback::Update, std::move(fn));
    }
    Self OnStepComplete(std::function<void()> fn) const {
        return On(detail::TweenOps::Callback::StepComplete, std::move(fn));
    }
    Self OnComplete(std::function<void()> fn) const {
        return On(detail::TweenOps::Callback::Complete, std::move(fn));
    }
    Self OnKill(std::function<void()> fn) const {
        return On(detail::TweenOps::Callback::Kill, std::move(fn));
    }

    // With complete, jumps to the end first (OnComplete runs); a plain kill runs only OnKill.
    void Kill(bool complete = false) const { detail::TweenOps::Kill(id_, complete); }
    // Jumps to the end; an endless tween ends with the loop it is in.
    void Complete() const { detail::TweenOps::Complete(id_); }
    void Pause() const { detail::TweenOps::Pause(id_); }
    void Play() const { detail::TweenOps::Play(id_); }
    // Back to the start (delay included) and playing. The start values found the first time are kept.
    void Restart() const { detail::TweenOps::Restart(id_); }
    // Back to the start and paused.
    void Rewind() const { detail::TweenOps::Rewind(id_); }
    // To `seconds` after the delay (loops included), paused unless andPlay.
    void Goto(float seconds, bool andPlay = false) const { detail::TweenOps::Goto(id_, seconds, andPlay); }

    bool IsPlaying() const { return detail::TweenOps::IsPlaying(id_); }
    // Time played after the delay: in all loops so far, or in the current loop only.
    float Elapsed(bool includeLoops = true) const { return detail::TweenOps::Elapsed(id_, includeLoops); }
    // One loop, or all of them (infinite for endless loops); the delay is not counted.
    float Duration(bool includeLoops = false) const { return detail::TweenOps::Duration(id_, includeLoops); }
    float Delay() const { return detail::TweenOps::Delay(id_); }
    int CompletedLoops() const { return detail::TweenOps::CompletedLoops(id_); }

    detail::TweenId Id() const { return id_; }
    friend bool operator==(const TweenControls& a, const TweenControls& b) { return a.id_ == b.id_; }

protected:
    TweenControls() = default;
    explicit TweenControls(detail::TweenId id) : id_(id) {}

    detail::TweenId id_;

private:
    Self self() const { return Self(id_); }
    Self On(detail::TweenOps::Callback which, std::function<void()> fn) const {
        detail::TweenOps::SetCallback(id_, which, std::move(fn));
        return self();
    }
};

}  // namespace tb
