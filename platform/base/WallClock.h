#pragma once

#include <ctime>
#include <optional>
#include <string_view>

namespace tb {

// The local date and time the game shows a player (a desk phone's display, say). Game code reads
// it here, never from the system clock, so a run given a fixed time (--local-time) draws the same
// pictures whenever it runs. Process-wide and main thread only, like Random.
class WallClock {
public:
    // The device's local time, or the fixed time while one is set.
    static std::tm LocalNow();
    // From now on LocalNow() reads this time and stands still there.
    static void SetFixed(const std::tm& local);
    // Back to the device's clock.
    static void ClearFixed();
    static bool IsFixed();

    // "YYYY-MM-DDTHH:MM" with an optional ":SS", every field its full width and a real date;
    // nothing for anything else. The weekday and the day of the year are filled in.
    static std::optional<std::tm> Parse(std::string_view text);
};

// Fixes the clock for one scope (a test) and gives the device's clock back at its end.
class ScopedFixedLocalTime {
public:
    explicit ScopedFixedLocalTime(const std::tm& local) { WallClock::SetFixed(local); }
    ~ScopedFixedLocalTime() { WallClock::ClearFixed(); }
    ScopedFixedLocalTime(const ScopedFixedLocalTime&) = delete;
    ScopedFixedLocalTime& operator=(const ScopedFixedLocalTime&) = delete;
};

}  // namespace tb
