/*
 * Holds an int and rewrites the label text after each change, since Add goes through Set and Set
 * through Show.
 */
#include "toys/kit/ui/ToyCounter.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/ui/Text.h"

namespace toykit {

void ToyCounter::Awake() {
    if (!label) label = GetComponent<tb::Text>();
    Show();
}

void ToyCounter::Set(int value) {
    value_ = value;
    Show();
}

void ToyCounter::Add(int delta) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Compares against kMax - delta because the sum itself could overflow: 2147483640 plus 10 is
    // tested as 2147483640 > 2147483637 and saturates.
    if (delta > 0 && value_ > kMax - delta) {
        Set(kMax);
    } else if (delta < 0 && value_ < kMin - delta) {
        Set(kMin);
    } else {
        Set(value_ + delta);
    }
}

std::string ToyCounter::Format(int value) const {
    return prefix + std::to_string(value) + suffix;
}

void ToyCounter::Show() {
    if (tb::Text* text = label.Get()) text->SetText(Format(value_));
}

void ToyCounter::DumpFields(nlohmann::json& out) const {
    out["value"] = value_;
}

}  // namespace toykit
