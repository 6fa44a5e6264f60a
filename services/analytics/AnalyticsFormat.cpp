/*
 * Turns numbers into text for event parameters, with a fixed fallback for NaN and infinities.
 */
#include "services/analytics/AnalyticsFormat.h"

#include <cmath>
#include <cstdio>

#include "platform/base/Str.h"

namespace AnalyticsFormat {

std::string TwoDigitsTwoDecimals(double value) {
    if (!std::isfinite(value)) return "00.00";
    char text[64];
    // The sign is printed apart because the width of five would count it, leaving -3 as "-3.00".
    std::snprintf(text, sizeof(text), "%s%05.2f", std::signbit(value) && value != 0 ? "-" : "",
                  std::fabs(value));
    return text;
}

std::string Shortest(float value) {
    return tb::Str(value);
}

}  // namespace AnalyticsFormat
