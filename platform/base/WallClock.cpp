/*
 * Answers what the local time is, either from the system clock or from one process-wide override,
 * and turns strict date text into the calendar form that override takes. While the override holds
 * a value, reads return a copy of it and the system clock is not consulted. Parsing neither reads
 * nor changes the override; a caller passes its result on.
 */
#include "platform/base/WallClock.h"

#include <chrono>

namespace tb {

namespace {

std::optional<std::tm>& Fixed() {
    static std::optional<std::tm> fixed;
    return fixed;
}

// Exactly `width` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t width) {
    // This check keeps the loop inside the text. Each character must be a digit, so a sign or a
    // space fails: "+9" is not a two-digit number.
    if (at + width > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table. February has 29 days in 2000 and
// 2028, but 28 in 1900, which divides by 100 and not by 400.
int DaysIn(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::tm WallClock::LocalNow() {
    if (const auto& fixed = Fixed()) return *fixed;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The _r form fills the caller's struct instead of a buffer shared by the whole process.
    localtime_r(&now, &local);
    return local;
}

void WallClock::SetFixed(const std::tm& local) {
    Fixed() = local;
}

void WallClock::ClearFixed() {
    Fixed().reset();
}

bool WallClock::IsFixed() {
    return Fixed().has_value();
}

std::optional<std::tm> WallClock::Parse(std::string_view text) {
    // The two accepted lengths are those without and with seconds. Checking them first makes the
    // fixed positions read below valid.
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return std::nullopt;
    if (text.size() == 19 && text[16] != ':') return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    const auto second = text.size() == 19 ? Digits(text, 17, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The order matters: DaysIn runs only once the month is known to be in range.
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysIn(*year, *month)) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 2026-12 is stored as 126 and 11.
    t.tm_year = *year - 1900;
    t.tm_mon = *month - 1;
    t.tm_mday = *day;
    t.tm_hour = *hour;
    t.tm_min = *minute;
    t.tm_sec = *second;
    // timegm only normalises (the fields are already in range) and fills in the weekday and the
    // day of the year; unlike mktime it does not read the device's time zone.
    std::tm filled = t;
    // The call works on a copy, so only the two derived fields are taken from it and the parsed
    // ones stay as written.
    timegm(&filled);
    t.tm_wday = filled.tm_wday;
    t.tm_yday = filled.tm_yday;
    // A negative value means that it is unknown whether daylight saving applies; the text does not
    // say.
    t.tm_isdst = -1;
    return t;
}

}  // namespace tb
