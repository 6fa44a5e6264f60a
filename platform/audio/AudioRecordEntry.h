#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tb {

enum class AudioRecordKind : uint8_t { Play, OneShot, LoopStart, Stop, Pause, UnPause };

std::string_view ToString(AudioRecordKind kind);

// One thing a source did, as tests read it back.
struct AudioRecordEntry {
    int64_t frame = 0;
    double time = 0;  // game time
    std::string clip;
    std::string source;  // the name of the source's object
    AudioRecordKind kind = AudioRecordKind::Play;
    float volume = 1;  // the source's volume, times the one-shot's scale
    float pitch = 1;
};

}  // namespace tb
