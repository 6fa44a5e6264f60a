#pragma once

#include <memory>

#include "core/data/AppInfor.h"
#include "core/data/DataRecord.h"
#include "core/data/PlayerInfo.h"

// The root of the save record. Its parts are shared objects: every reader of "info" holds the
// same live PlayerInfo, and a field changed on it is seen by all at once.
struct PlayerData {
    using DataRecordTag = void;

    std::shared_ptr<PlayerInfo> info;
    std::shared_ptr<AppInfor> appinfor;

    template <class Self, class Visit>
    static void ForEachField(Self& self, Visit&& visit) {
        visit("info", self.info);
        visit("appinfor", self.appinfor);
    }
};
