#pragma once

#include <string>
#include <string_view>

namespace tb {

// Stored preferences: a flat map from string keys to int, float or string values. A value keeps
// the type it was set with; reading it as another type gives the default, and setting it as
// another type replaces it. No operation throws; storage failures are logged and the in-memory
// values stay authoritative for the session. Main thread only.
class IPrefsStore {
public:
    IPrefsStore() = default;
    IPrefsStore(const IPrefsStore&) = delete;
    IPrefsStore& operator=(const IPrefsStore&) = delete;
    // Detaches the store from the tb::Prefs facade if it is the current one there, so the
    // facade never points at a destroyed store.
    virtual ~IPrefsStore();

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Every Set and Delete is already durable on its own; Save only tidies storage (cheap).
    virtual void Save() = 0;
    // Lets go of the storage at quit (files closed, nothing left beside them); values stay
    // readable and a later write takes the storage up again. Nothing to do for most stores.
    virtual void Close() {}
};

}  // namespace tb
