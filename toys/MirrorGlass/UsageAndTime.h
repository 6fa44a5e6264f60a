#pragma once

#include <limits>

namespace MirrorGlass {

// Whether a pooled mirror camera or texture is in use, and when it was last used, in real time: a
// pool kept alive by game time would never empty while the game is paused (time scale 0).
class UsageAndTime {
public:
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    explicit UsageAndTime(float timeLimit = kForever) : _timeLimit(timeLimit) {}

    void Use();
    void UnUse() { _used = false; }
    float TimeRemaining() const;
    bool CheckIfTimesUp() const;
    explicit operator bool() const { return _used; }

    bool _used = false;
    float _timeLastUsed = 0.0f;
    float _timeLimit;
};

}  // namespace MirrorGlass
