/*
 * Forwards each building step to the TweenSystem under this sequence's id. Each call returns a
 * copy of the handle, so calls chain even when nothing was done. Call order matters, since Append,
 * Join and AppendCallback read their position from the sequence as it stands.
 */
#include "platform/tween/Sequence.h"

#include <utility>

#include "platform/tween/TweenSystem.h"

namespace tb {

namespace {
// Null for generation 0 or when no system is found, which turns the calling step into a no-op.
TweenSystem* System(detail::TweenId id) {
    return id.generation != 0 ? TweenSystem::Find() : nullptr;
}
}  // namespace

Sequence Sequence::Append(TweenHandle tween) const {
    if (TweenSystem* s = System(id_)) s->SequenceInsert(id_, s->SequenceLength(id_), tween.Id());
    return *this;
}

Sequence Sequence::Join(TweenHandle tween) const {
    if (TweenSystem* s = System(id_)) s->SequenceInsert(id_, s->SequenceLastStart(id_), tween.Id());
    return *this;
}

Sequence Sequence::Insert(float atTime, TweenHandle tween) const {
    if (TweenSystem* s = System(id_)) s->SequenceInsert(id_, atTime, tween.Id());
    return *this;
}

Sequence Sequence::Prepend(TweenHandle tween) const {
    // The extra flag is all that sets this apart from Insert at time 0.
    if (TweenSystem* s = System(id_)) s->SequenceInsert(id_, 0.0f, tween.Id(), true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenSystem* s = System(id_)) s->SequenceAppendInterval(id_, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenSystem* s = System(id_)) s->SequenceShift(id_, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // Without a system the callback is dropped and never runs.
    if (TweenSystem* s = System(id_)) s->SequenceCallback(id_, s->SequenceLength(id_), std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) const {
    if (TweenSystem* s = System(id_)) s->SequenceCallback(id_, atTime, std::move(callback));
    return *this;
}

}  // namespace tb
