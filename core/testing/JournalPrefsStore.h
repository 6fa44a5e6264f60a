/*
 * Wraps a memory store and writes a line to a journal before it forwards each typed get or set.
 * Tests install it as the preference store, then read the journal for order and counts. They reach
 * the inner store directly to seed or inspect values without leaving a trace.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/IPrefsStore.h"
#include "platform/prefs/MemoryPrefsStore.h"

// A memory preference store that also notes each call ("set DataPlayer", "get PlayNumber"), so
// a test can tell in what order the game wrote and read its preferences.
class JournalPrefsStore final : public tb::IPrefsStore {
public:
    // Mutable because the getters are const by interface yet still have to note their call.
    mutable std::vector<std::string> journal;
    tb::MemoryPrefsStore values;

    int GetInt(std::string_view key, int defaultValue = 0) const override {
        Note("get ", key);
        return values.GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override {
        Note("set ", key);
        values.SetInt(key, value);
    }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        Note("get ", key);
        return values.GetFloat(key, defaultValue);
    }
    void SetFloat(std::string_view key, float value) override {
        Note("set ", key);
        values.SetFloat(key, value);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        Note("get ", key);
        return values.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Note("set ", key);
        values.SetString(key, value);
    }
    // This call, the deletes and Save leave no journal line, so Count cannot see them.
    bool HasKey(std::string_view key) const override { return values.HasKey(key); }
    void DeleteKey(std::string_view key) override { values.DeleteKey(key); }
    void DeleteAll() override { values.DeleteAll(); }
    // Values live only in memory, so there is nothing to flush.
    void Save() override {}

    // How many times `entry` ("set DataPlayer") appears.
    size_t Count(std::string_view entry) const {
        // Matches the whole entry: "set DataPlayer" does not count "get DataPlayer" or a longer
        // key.
        size_t n = 0;
        for (const std::string& e : journal) n += e == entry ? 1 : 0;
        return n;
    }

private:
    // The verb brings its own trailing space, so "set " and "DataPlayer" join to "set DataPlayer".
    void Note(std::string_view verb, std::string_view key) const {
        journal.push_back(std::string(verb) + std::string(key));
    }
};
