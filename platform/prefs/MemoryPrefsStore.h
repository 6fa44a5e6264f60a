#pragma once

#include "platform/prefs/IPrefsStore.h"
#include "platform/prefs/PrefsValue.h"

namespace tb {

// Preferences that live only as long as the object: for tests, tools, and as the fallback when
// nothing can be written to disk. Also the read cache of SqlitePrefsStore.
class MemoryPrefsStore final : public IPrefsStore {
public:
    MemoryPrefsStore() = default;
    explicit MemoryPrefsStore(PrefsMap values) : values_(std::move(values)) {}

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

    const PrefsMap& Values() const { return values_; }
    void Set(std::string_view key, PrefsValue value);
    void Assign(PrefsMap values) { values_ = std::move(values); }

private:
    template <class T>
    const T* Find(std::string_view key) const;

    PrefsMap values_;
};

}  // namespace tb
