/*
 * Stamps the real time at each use and measures the limit from that stamp; with the default
 * infinite limit, time is never up.
 */
#include "toys/MirrorGlass/UsageAndTime.h"

#include "platform/engine/Time.h"

namespace MirrorGlass {

void UsageAndTime::Use() {
    _used = true;
    _timeLastUsed = tb::Time::realtimeSinceStartup();
}

float UsageAndTime::TimeRemaining() const {
    return _timeLimit - (tb::Time::realtimeSinceStartup() - _timeLastUsed);
}

bool UsageAndTime::CheckIfTimesUp() const {
    return tb::Time::realtimeSinceStartup() - _timeLastUsed > _timeLimit;
}

}  // namespace MirrorGlass
