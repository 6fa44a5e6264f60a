#pragma once

#include <functional>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"

namespace tb {
class Object;
}

// What the handle templates call. Every function is a no-op on a tween that is gone (or when no
// engine runs), and queries then answer as for a finished tween.
namespace tb::detail::TweenOps {

enum class Callback { Start, Update, StepComplete, Complete, Kill };

void SetEase(TweenId id, Ease ease, float overshoot, float period);
void SetEaseCurve(TweenId id, std::function<float(float)> curve);
void SetDelay(TweenId id, float seconds);
void SetLoops(TweenId id, int loops, LoopType type);
void SetUpdate(TweenId id, bool unscaledTime);
void SetTarget(TweenId id, Object* target);
void SetRelative(TweenId id, bool relative);
void From(TweenId id, bool applyNow);
void SetAutoKill(TweenId id, bool autoKill);
void SetId(TweenId id, std::string name);
void SetCallback(TweenId id, Callback which, std::function<void()> fn);

void Kill(TweenId id, bool complete);
void Complete(TweenId id);
void Pause(TweenId id);
void Play(TweenId id);
void Restart(TweenId id);
void Rewind(TweenId id);
void Goto(TweenId id, float seconds, bool andPlay);

bool IsActive(TweenId id);
bool IsPlaying(TweenId id);
float Elapsed(TweenId id, bool includeLoops);
float Duration(TweenId id, bool includeLoops);
float Delay(TweenId id);
int CompletedLoops(TweenId id);

}  // namespace tb::detail::TweenOps
