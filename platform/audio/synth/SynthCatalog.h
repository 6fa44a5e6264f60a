#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/SynthParams.h"

namespace tb::Synth {

// Every sound the synth makes, each with its default parameters: for tools that list or audition
// them (and for the tests and benchmarks that go through all of them).
struct CatalogEntry {
    std::string_view name;
    SoundKind kind;
    std::function<std::shared_ptr<AudioClip>(uint32_t seed)> make;
    bool IsLoop() const { return kind != SoundKind::OneShot; }
};

const std::vector<CatalogEntry>& Catalog();

}  // namespace tb::Synth
