#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Text;
}

namespace toykit {

// A whole number shown in a label as `prefix` + value + `suffix` (pairs found, bulbs smashed,
// goals). The label always shows the value, from the first frame on; counting saturates at the
// ends of int instead of wrapping round to a negative score.
class ToyCounter : public tb::Component {
public:
    // Set in the scene; none: the Text on this object.
    tb::Ref<tb::Text> label;
    std::string prefix;
    std::string suffix;

    void Awake() override;

    int Value() const { return value_; }
    void Set(int value);
    void Add(int delta = 1);
    // What the label shows for `value`.
    std::string Format(int value) const;

    void DumpFields(nlohmann::json& out) const override;

private:
    void Show();

    int value_ = 0;
};

}  // namespace toykit
