#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/AudioRecordEntry.h"

namespace tb {

// What the sources played, newest last. A ring: past its capacity the oldest entries go, so an
// hour of play holds as much as a minute.
class AudioRecord {
public:
    static constexpr size_t kDefaultCapacity = 4096;

    explicit AudioRecord(size_t capacity = kDefaultCapacity);

    void Add(AudioRecordEntry entry);
    void Clear();

    std::vector<AudioRecordEntry> Entries() const;
    size_t Size() const { return size_; }
    size_t Capacity() const { return ring_.size(); }
    // Everything added since the last Clear, including what the ring has dropped.
    uint64_t TotalAdded() const { return total_; }
    // Entries of this kind, of this clip when one is named.
    size_t Count(AudioRecordKind kind, std::string_view clip = {}) const;

private:
    std::vector<AudioRecordEntry> ring_;
    size_t next_ = 0;
    size_t size_ = 0;
    uint64_t total_ = 0;
};

}  // namespace tb
