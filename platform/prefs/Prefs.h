#pragma once

#include <string>
#include <string_view>

#include "platform/prefs/IPrefsStore.h"

namespace tb {

// The game-wide preferences, as a static facade over the current store. The app opens its store
// (OpenPrefs), keeps ownership and installs it with SetStore; until then, and after that store
// is destroyed, calls go to a process-wide MemoryPrefsStore, so tests and tools never need a
// file. Main thread only.
class Prefs {
public:
    // Non-owning; nullptr returns to the process-wide memory store. A store that is destroyed
    // while current detaches itself.
    static void SetStore(IPrefsStore* store);
    // The store calls now go to.
    static IPrefsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }
    static void Close() { Store().Close(); }

private:
    friend class IPrefsStore;
    static void ForgetStore(const IPrefsStore* store);
};

}  // namespace tb
