#pragma once

#include <functional>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace tb {
class Object;
}

// Making tweens, and acting on many at once. Every function works on the current engine's tween
// system, which is installed on first use. A tween made before the frame's tween phase moves by
// that frame's delta in it; one made during the phase (from a tween callback) starts next frame.
namespace tb::Tweens {

// Any value through a getter and a setter. The getter is read once, when the tween starts (after
// its delay). When the setter touches an object, pass that object to SetTarget: then the setter is
// never called once the object is destroyed. Other modules build their shortcuts this way:
//   return Tweens::To([&m] { return m.GetColor(); }, [&m](Color c) { m.SetColor(c); }, end, d)
//       .SetTarget(&m);
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
               float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration);
TweenHandle To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
               float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// Along the shortest arc.
TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
               float duration);

// A value of its own from `from` to `to`, handed to onUpdate: a timer, or a 0 -> 1 blend.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate);

Sequence NewSequence();

// These act on tweens and sequences that run by themselves (not on those placed in a sequence)
// and return how many they acted on. A target matches only when it is exactly the object given:
// the shortcuts' target is the Transform, not its object.
int Kill(const Object* target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
int CompleteAll();
bool IsTweening(const Object* target, bool onlyPlaying = false);
// Every live tween, those in sequences included.
int ActiveCount();

}  // namespace tb::Tweens
