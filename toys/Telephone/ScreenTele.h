#pragma once

#include <ctime>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class WorldText;
}

namespace Telephone {

// The phone's little display: the time and date it was opened at, and the line typed on the
// keys, which keeps its last 19 characters. The first display made is the class-wide instance
// the keys and the handset type into; a later one removes itself.
class ScreenTele : public tb::Component {
public:
    static inline toykit::ClassInstance<ScreenTele> Instance;
    static constexpr size_t kKeep = 19;

    // Set in the scene.
    tb::Ref<tb::WorldText> screenDayTime;
    tb::Ref<tb::WorldText> csreenType;

    void AddText(const std::string& inputText);
    // Hung up: the typed line is empty again.
    void ClearText();
    const std::string& TypedLine() const { return typed_; }

    // "HH:mm yyyy/MM/dd".
    static std::string FormatDayTime(const std::tm& time);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Show();

    std::string typed_;
};

}  // namespace Telephone
