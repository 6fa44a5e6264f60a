#pragma once

#include <array>
#include <map>
#include <string>

#include "services/notify/ContentNotification.h"

// The texts and identifiers of the game's local notifications. Boot builds one when the
// application quits; nothing is scheduled.
class NotificationMgr {
public:
    static constexpr const char* ID_NOTIFICATION_DAILY = "daily_notify";
    static constexpr const char* ID_NOTIFICATION_SPINNER = "spinner_notify";

    // Fills Content.
    NotificationMgr();

    void LoadContentNotify() {}

    std::array<std::string, 6> Content;
    std::map<std::string, ContentNotification> listnotifies;
};
