#pragma once

#include <chrono>
#include <string>

// The record of one local notification. The game never fills or schedules one.
struct ContentNotification {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string content;
    bool isRepeat = false;
    int time_hours = 0;
    int time_minutes = 0;
    int time_seconds = 0;
    std::chrono::system_clock::time_point timePushAndroid;
    std::chrono::seconds intervalTime{0};
};
