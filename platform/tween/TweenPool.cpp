/*
 * Hands out tween slots and takes them back, growing by a whole chunk when no freed slot is left.
 * Acquire stamps a slot with a new generation and Find compares that stamp, so an id kept after
 * its tween ended finds nothing even when the slot is in use again.
 */
#include "platform/tween/TweenPool.h"

#include <algorithm>
#include <limits>

namespace tb::detail {

uint32_t NextTweenGeneration() {
    static uint32_t next = 0;
    if (++next == 0) ++next;  // 0 means "no tween"
    return next;
}

void TweenExtras::Clear() {
    callbacks = {};
    id.clear();
    customEase = nullptr;
    points.clear();
    lengths.clear();
    items.clear();
}

TweenExtras& TweenRecord::Extras() {
    if (!extras) extras = std::make_unique<TweenExtras>();
    return *extras;
}

double TweenRecord::Span() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once: delay 0.5, duration 2 and 3 loops give 6.5.
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

uint32_t TweenPool::Acquire() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // True at 0, 1024, 2048 and so on, when the existing chunks are full.
        if ((size_ & ChunkMask) == 0) chunks_.push_back(std::make_unique<TweenRecord[]>(ChunkSize));
        index = size_++;
    }
    TweenRecord& r = (*this)[index];
    r.generation = NextTweenGeneration();
    r.state = TweenState::Alive;
    return index;
}

void TweenPool::Release(uint32_t index) {
    TweenRecord& r = (*this)[index];
    // Keep the extras' storage for the next tween of this slot, but not what the old one held.
    std::unique_ptr<TweenExtras> extras = std::move(r.extras);
    if (extras) extras->Clear();
    // Sets the generation to 0 and the state to Free, so Find rejects the old id from here on.
    r = TweenRecord{};
    r.extras = std::move(extras);
    free_.push_back(index);
}

TweenRecord* TweenPool::Find(TweenId id) {
    if (id.generation == 0 || id.index >= size_) return nullptr;
    TweenRecord& r = (*this)[id.index];
    return (r.generation == id.generation && r.state == TweenState::Alive) ? &r : nullptr;
}

void TweenPool::Clear() {
    chunks_.clear();
    free_.clear();
    size_ = 0;
}

}  // namespace tb::detail
