#pragma once

// The stored-preference key of the save record and the paths of its two parts. A path names
// fields from the root record down, separated by "/": "info", "info/vibrate".
struct DataPath {
    static constexpr const char* DataKey = "DataPlayer";
    static constexpr const char* INFO = "info";
    static constexpr const char* AppInfor = "appinfor";
};
