/*
 * Keeps the latest haptic calls in a fixed ring that overwrites its oldest entry when full.
 */
#include "platform/haptics/HapticsRecord.h"

#include <algorithm>

namespace tb {

std::string_view ToString(HapticKind kind) {
    switch (kind) {
        case HapticKind::MediumImpact:
            return "medium impact";
        case HapticKind::Vibrate:
            return "vibrate";
    }
    return "?";
}

// At least one slot, since the index arithmetic divides by the ring's size.
HapticsRecord::HapticsRecord(size_t capacity) : ring_(std::max<size_t>(capacity, 1)) {}

void HapticsRecord::Add(const HapticsRecordEntry& entry) {
    ring_[next_] = entry;
    next_ = (next_ + 1) % ring_.size();
    size_ = std::min(size_ + 1, ring_.size());
    ++total_;
}

void HapticsRecord::Clear() {
    next_ = 0;
    size_ = 0;
    total_ = 0;
}

std::vector<HapticsRecordEntry> HapticsRecord::Entries() const {
    std::vector<HapticsRecordEntry> out;
    out.reserve(size_);
    // Adding the size first keeps the unsigned subtraction from wrapping. With 4 slots, next_ 1
    // and size_ 3 it gives 2, so slots 2, 3 and 0 are read.
    const size_t first = (next_ + ring_.size() - size_) % ring_.size();
    for (size_t i = 0; i < size_; ++i) out.push_back(ring_[(first + i) % ring_.size()]);
    return out;
}

size_t HapticsRecord::Count(HapticKind kind) const {
    size_t n = 0;
    for (const HapticsRecordEntry& e : Entries()) n += e.kind == kind;
    return n;
}

}  // namespace tb
