/*
 * Keeps the phone's typed line and copies it to a world text after each change, while the opening
 * time is written once in Start. AddText and ClearText both edit typed_ and then call Show, so
 * string and picture stay in step.
 */
#include "toys/Telephone/ScreenTele.h"

#include <nlohmann/json.hpp>

#include "platform/base/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/WorldText.h"

namespace Telephone {

void ScreenTele::Awake() {
    if (ScreenTele* first = Instance.Get(); first && first != this) {
        tb::Destroy(&Owner());
        return;
    }
    Instance.Set(this);
}

void ScreenTele::OnDestroy() {
    Instance.Clear(this);
}

void ScreenTele::Start() {
    // The game's clock, not the system's: a run given a fixed local time shows that.
    if (tb::WorldText* text = screenDayTime.Get()) text->SetText(FormatDayTime(tb::WallClock::LocalNow()));
    Show();
}

std::string ScreenTele::FormatDayTime(const std::tm& time) {
    char buffer[32];
    // The format gives 16 characters for a four-digit year, within the 32; n leaves out the
    // terminator.
    const size_t n = std::strftime(buffer, sizeof buffer, "%H:%M %Y/%m/%d", &time);
    return std::string(buffer, n);
}

void ScreenTele::AddText(const std::string& inputText) {
    typed_ += inputText;
    // Trims from the front: with 19 held, one more key drops the oldest character.
    if (typed_.size() > kKeep) typed_.erase(0, typed_.size() - kKeep);
    Show();
}

void ScreenTele::ClearText() {
    typed_.clear();
    Show();
}

void ScreenTele::Show() {
    if (tb::WorldText* text = csreenType.Get()) text->SetText(typed_);
}

void ScreenTele::DumpFields(nlohmann::json& out) const {
    out["typed"] = typed_;
}

}  // namespace Telephone
