#pragma once

#include <string>

// How the analytics back-ends write numbers into text parameters.
namespace AnalyticsFormat {

// The "00.00" pattern: at least two integer digits and exactly two decimals, with a point as
// the decimal separator (7 gives "07.00", 125 gives "125.00", -3 gives "-03.00").
std::string TwoDigitsTwoDecimals(double value);
// The shortest text that reads back as the same float (7 gives "7", 7.5 gives "7.5").
std::string Shortest(float value);

}  // namespace AnalyticsFormat
