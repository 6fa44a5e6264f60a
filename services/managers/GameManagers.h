#pragma once

namespace tb {
class Transform;
}

// The managers every scene of the game reaches through their instances, as children of `parent`
// in this order: "DataAPIController" (with its DataBaseModel), "GameSettingMgr", "SoundBase"
// (with the effects source), "AdsControl", "AnalyticsMgr" (reporting to every analytics service)
// and "CrashReportInit". The boot scene adds the network-facing ones after them; the toys' test
// harness uses these alone.
void AddGameManagers(tb::Transform& parent);
