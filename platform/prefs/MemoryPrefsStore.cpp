/*
 * Keeps preferences in a map whose values carry their own type. The typed getters go through Find,
 * and the typed setters through Set.
 */
#include "platform/prefs/MemoryPrefsStore.h"

namespace tb {

// Gives null both for a missing key and for a value of another type, so getters fall back to the
// default in either case. The pointer goes into the map and must not outlive a change to it.
template <class T>
const T* MemoryPrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() ? std::get_if<T>(&it->second) : nullptr;
}

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

void MemoryPrefsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

void MemoryPrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool MemoryPrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::DeleteAll() {
    values_.clear();
}

// Assigning replaces the stored type along with the value. A std::string key is built only when
// the key is new.
void MemoryPrefsStore::Set(std::string_view key, PrefsValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace tb
