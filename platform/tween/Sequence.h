#pragma once

#include <functional>

#include "platform/tween/TweenControls.h"
#include "platform/tween/TweenHandle.h"

namespace tb {

// A timeline of tweens and callbacks that plays as one tween: it has its own delay, loops, ease
// (over the whole timeline; Linear unless set, so placed times stay true), callbacks and kill. A
// tween placed in a sequence belongs to it from then on: it no longer runs by itself, its start
// value is read when the timeline reaches it, it dies with the sequence, and of its controls only
// a plain Kill still acts. Place tweens before the sequence starts (that is, in the frame it was
// made) and set their delay and loops before placing them. Restart loops replay the parts from
// the start values they read the first time; Incremental loops play as Restart.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenId id) : TweenControls(id) {}

    operator TweenHandle() const { return TweenHandle(id_); }

    // At the end of the timeline.
    Sequence Append(TweenHandle tween) const;
    // At the same time as the tween placed last (at 0 when none was).
    Sequence Join(TweenHandle tween) const;
    Sequence Insert(float atTime, TweenHandle tween) const;
    // At the start, moving everything placed so far later by the tween's length.
    Sequence Prepend(TweenHandle tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    // A callback runs when the timeline passes its time, in either direction.
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atTime, std::function<void()> callback) const;
};

}  // namespace tb
