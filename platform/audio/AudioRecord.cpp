/*
 * Keeps the latest audio events in a fixed ring, overwriting the oldest once it is full. Readers
 * walk from the oldest entry, found from the write position and the fill count.
 */
#include "platform/audio/AudioRecord.h"

#include <algorithm>

namespace tb {

std::string_view ToString(AudioRecordKind kind) {
    switch (kind) {
        case AudioRecordKind::Play:
            return "play";
        case AudioRecordKind::OneShot:
            return "one-shot";
        case AudioRecordKind::LoopStart:
            return "loop start";
        case AudioRecordKind::Stop:
            return "stop";
        case AudioRecordKind::Pause:
            return "pause";
        case AudioRecordKind::UnPause:
            return "unpause";
    }
    return "?";
}

// At least one slot, since the index arithmetic takes a remainder by the ring size.
AudioRecord::AudioRecord(size_t capacity) : ring_(std::max<size_t>(capacity, 1)) {}

void AudioRecord::Add(AudioRecordEntry entry) {
    ring_[next_] = std::move(entry);
    next_ = (next_ + 1) % ring_.size();
    size_ = std::min(size_ + 1, ring_.size());
    // Keeps rising after the ring is full, unlike size_.
    ++total_;
}

void AudioRecord::Clear() {
    next_ = 0;
    size_ = 0;
    total_ = 0;
}

std::vector<AudioRecordEntry> AudioRecord::Entries() const {
    std::vector<AudioRecordEntry> out;
    out.reserve(size_);
    // Adding the ring size first keeps the unsigned subtraction from wrapping. With 4 slots, next_
    // 1 and size_ 4, the oldest is slot 1.
    const size_t first = (next_ + ring_.size() - size_) % ring_.size();
    for (size_t i = 0; i < size_; ++i) out.push_back(ring_[(first + i) % ring_.size()]);
    return out;
}

// Sees only entries still in the ring; an empty clip name matches every clip.
size_t AudioRecord::Count(AudioRecordKind kind, std::string_view clip) const {
    size_t n = 0;
    const size_t first = (next_ + ring_.size() - size_) % ring_.size();
    for (size_t i = 0; i < size_; ++i) {
        const AudioRecordEntry& e = ring_[(first + i) % ring_.size()];
        if (e.kind == kind && (clip.empty() || e.clip == clip)) ++n;
    }
    return n;
}

}  // namespace tb
