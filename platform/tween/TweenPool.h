#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenRecord.h"

namespace tb::detail {

// Tween records in fixed-size chunks with a free list. Records never move, so a reference to one
// stays good while callbacks create more tweens; a slot is only reused after Release.
class TweenPool {
public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A fresh record in the Alive state with a generation never used before.
    uint32_t Acquire();
    // Back to the free list; the record's functions and references are dropped here.
    void Release(uint32_t index);

    TweenRecord& operator[](uint32_t index) { return chunks_[index >> ChunkShift][index & ChunkMask]; }
    const TweenRecord& operator[](uint32_t index) const {
        return chunks_[index >> ChunkShift][index & ChunkMask];
    }

    // The record the id names, or null once that tween is gone.
    TweenRecord* Find(TweenId id);

    size_t Capacity() const { return size_; }
    size_t InUse() const { return size_ - free_.size(); }

    void Clear();

private:
    static constexpr uint32_t ChunkShift = 10;
    static constexpr uint32_t ChunkSize = 1u << ChunkShift;
    static constexpr uint32_t ChunkMask = ChunkSize - 1;

    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::vector<uint32_t> free_;
    uint32_t size_ = 0;
};

// Process-wide, so handles from an engine that is gone never match a tween of the next one.
uint32_t NextTweenGeneration();

}  // namespace tb::detail
