#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/haptics/HapticsRecordEntry.h"

namespace tb {

// The haptics the game asked for, newest last; a ring, so an hour of play holds no more than
// its capacity.
class HapticsRecord {
public:
    static constexpr size_t kDefaultCapacity = 4096;

    explicit HapticsRecord(size_t capacity = kDefaultCapacity);

    void Add(const HapticsRecordEntry& entry);
    void Clear();
    std::vector<HapticsRecordEntry> Entries() const;
    size_t Size() const { return size_; }
    size_t Capacity() const { return ring_.size(); }
    // Everything added since the last Clear, including what the ring has dropped.
    uint64_t TotalAdded() const { return total_; }
    size_t Count(HapticKind kind) const;

private:
    std::vector<HapticsRecordEntry> ring_;
    size_t next_ = 0;
    size_t size_ = 0;
    uint64_t total_ = 0;
};

}  // namespace tb
