#pragma once

#include <string>

#include "core/data/DataRecord.h"

// The remote configuration last accepted, stored under "appinfor"; every value is text, as the
// remote document gives it. A default-made record is all empty; the values a new save starts
// with come from DataBaseModel::CreateAppInfor (some of them are build settings).
struct AppInfor {
    using DataRecordTag = void;

    std::string version_name;
    std::string version_code;
    std::string admob_show_banner;
    std::string admob_show_inter;
    std::string admob_show_native;
    std::string admob_show_reward;
    std::string inter_start;
    std::string inter_delay;
    std::string admob_banner;
    std::string admob_inter;
    std::string admob_native;
    std::string admob_reward;
    std::string admob_account;
    std::string product;
    std::string update_mode;
    std::string update_tile;
    std::string update_message;
    std::string update_action;
    std::string update_link;

    template <class Self, class Visit>
    static void ForEachField(Self& self, Visit&& visit) {
        visit("version_name", self.version_name);
        visit("version_code", self.version_code);
        visit("admob_show_banner", self.admob_show_banner);
        visit("admob_show_inter", self.admob_show_inter);
        visit("admob_show_native", self.admob_show_native);
        visit("admob_show_reward", self.admob_show_reward);
        visit("inter_start", self.inter_start);
        visit("inter_delay", self.inter_delay);
        visit("admob_banner", self.admob_banner);
        visit("admob_inter", self.admob_inter);
        visit("admob_native", self.admob_native);
        visit("admob_reward", self.admob_reward);
        visit("admob_account", self.admob_account);
        visit("product", self.product);
        visit("update_mode", self.update_mode);
        visit("update_tile", self.update_tile);
        visit("update_message", self.update_message);
        visit("update_action", self.update_action);
        visit("update_link", self.update_link);
    }
};
