// The behaviour every store shares, run against the memory store and the SQLite store alike.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/base/TestTempDir.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"

namespace {

// One row of the parameter list: a label for the test name and a function that opens the store.
// The folder is passed to both kinds, though the memory store ignores it.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<tb::IPrefsStore>(const std::filesystem::path& dir)> open;
};

// Tests see the store through the interface alone, so an expectation here binds both
// implementations.
class PrefsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store_ = GetParam().open(dir_.Path());
        // Opening can yield a null store; the assertion stops the test before its body uses the
        // pointer.
        ASSERT_TRUE(store_);
    }

    // Declared before the store so that it is destroyed after it: the database is closed before
    // its folder goes away.
    tb::test::TestTempDir dir_;
    std::unique_ptr<tb::IPrefsStore> store_;
};

TEST_P(PrefsStoreTest, MissingKeysGiveTheDefault) {
    EXPECT_EQ(store_->GetInt("none"), 0);
    // A non-zero default shows that the argument is returned, which the 0 above could not tell
    // from a fixed result.
    EXPECT_EQ(store_->GetInt("none", 7), 7);
    EXPECT_EQ(store_->GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(store_->GetString("none"), "");
    EXPECT_EQ(store_->GetString("none", "dflt"), "dflt");
    EXPECT_FALSE(store_->HasKey("none"));
}

TEST_P(PrefsStoreTest, ValuesKeepTheirType) {
    store_->SetInt("PlayNumber", 3);
    store_->SetFloat("volume", 0.1f);
    store_->SetString("DataPlayer", "{\"info\":{}}");
    EXPECT_EQ(store_->GetInt("PlayNumber"), 3);
    // Exact comparison is intended: the float must come back unchanged, with no rounding from a
    // trip through text or a wider type.
    EXPECT_EQ(store_->GetFloat("volume"), 0.1f);
    EXPECT_EQ(store_->GetString("DataPlayer"), "{\"info\":{}}");

    // Read as another type: the default, as the phone engine does.
    EXPECT_EQ(store_->GetFloat("PlayNumber", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("PlayNumber", "d"), "d");
    EXPECT_EQ(store_->GetInt("volume", 9), 9);
    EXPECT_EQ(store_->GetInt("DataPlayer", 9), 9);

    // Setting another type replaces the value and its type.
    store_->SetString("PlayNumber", "four");
    // The old 3 must not survive under the same key once a string has replaced it.
    EXPECT_EQ(store_->GetInt("PlayNumber", -1), -1);
    EXPECT_EQ(store_->GetString("PlayNumber"), "four");
}

TEST_P(PrefsStoreTest, DeleteKeyAndDeleteAll) {
    store_->SetInt("a", 1);
    store_->SetString("b", "2");
    store_->DeleteKey("a");
    // Deleting an absent key must do nothing and leave "b" alone.
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_TRUE(store_->HasKey("b"));
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("b"));
    // DeleteAll empties the store but must leave it usable for new writes.
    store_->SetInt("a", 5);
    EXPECT_EQ(store_->GetInt("a"), 5);
}

TEST_P(PrefsStoreTest, ArbitraryKeysAndValues) {
    // Keys with quotes, SQL text, control characters and non-ASCII bytes must be treated as plain
    // data. The explicit length 10 keeps the NUL and the six characters after it, where a plain
    // literal would end at "nul".
    const std::string keys[] = {
        "it's", "\"quoted\"",     "'; DROP TABLE prefs; --", "SELECT * FROM prefs",          "key",
        "",     "tab\tnew\nline", "\xE6\xB3\xA1 bubble",     std::string("nul\0inside", 10),
    };
    int n = 0;
    // The running number makes each value distinct, so two keys that were confused with each other
    // would show up in the second loop. "it's" gets "it's=0".
    for (const std::string& key : keys) store_->SetString(key, key + "=" + std::to_string(n++));
    n = 0;
    for (const std::string& key : keys)
        EXPECT_EQ(store_->GetString(key), key + "=" + std::to_string(n++)) << key;
    EXPECT_FALSE(store_->HasKey("nul")) << "a key must not stop at its NUL";
    store_->SetInt("max", INT_MAX);
    store_->SetInt("min", INT_MIN);
    // 1e-40 lies below the smallest normal float, about 1.18e-38, so it survives only if subnormal
    // values are not flushed to zero.
    store_->SetFloat("tiny", 1e-40f);
    store_->SetFloat("negzero", -0.0f);
    EXPECT_EQ(store_->GetInt("max"), INT_MAX);
    EXPECT_EQ(store_->GetInt("min"), INT_MIN);
    EXPECT_EQ(store_->GetFloat("tiny"), 1e-40f);
    // -0.0f equals 0.0f in a comparison, so the sign bit is checked. The default of 1.0f is
    // positive, so a missing key fails too.
    EXPECT_TRUE(std::signbit(store_->GetFloat("negzero", 1.0f)));
    store_->Save();
}

// Runs each test above once per store, with the label as the suffix of its name.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreTest,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::filesystem::path&) -> std::unique_ptr<tb::IPrefsStore> {
                                    return std::make_unique<tb::MemoryPrefsStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const std::filesystem::path& dir) -> std::unique_ptr<tb::IPrefsStore> {
                                    return tb::SqlitePrefsStore::Open(dir / "prefs.sqlite3").store;
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& param) { return std::string(param.param.name); });

}  // namespace
