/*
 * Checks where the static facade sends its calls: to the process-wide memory store when nothing is
 * installed, and otherwise to the installed store until that store is destroyed. The current store
 * is shared by the whole process, so tests must set or clear it themselves and clean up what they
 * put in the fallback.
 */
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/prefs/MemoryPrefsStore.h"

namespace {

TEST(PrefsTest, WithoutAStoreCallsGoToTheProcessWideMemoryStore) {
    tb::Prefs::SetStore(nullptr);
    tb::Prefs::SetInt("facade.fallback", 4);
    EXPECT_EQ(tb::Prefs::GetInt("facade.fallback"), 4);
    EXPECT_NE(dynamic_cast<tb::MemoryPrefsStore*>(&tb::Prefs::Store()), nullptr);
    // The fallback store outlives the test, so the key would remain for later ones.
    tb::Prefs::DeleteKey("facade.fallback");
    EXPECT_FALSE(tb::Prefs::HasKey("facade.fallback"));
}

TEST(PrefsTest, CallsGoToTheInstalledStoreUntilItIsDestroyed) {
    auto store = std::make_unique<tb::MemoryPrefsStore>();
    tb::Prefs::SetStore(store.get());
    tb::Prefs::SetString("DataPlayer", "{}");
    tb::Prefs::SetFloat("f", 1.5f);
    tb::Prefs::Save();
    EXPECT_EQ(store->GetString("DataPlayer"), "{}");
    EXPECT_EQ(tb::Prefs::GetFloat("f"), 1.5f);
    EXPECT_EQ(&tb::Prefs::Store(), store.get());

    // Destroying the store while it is installed must not leave the facade pointing at it.
    store.reset();
    EXPECT_NE(&tb::Prefs::Store(), nullptr);
    EXPECT_FALSE(tb::Prefs::HasKey("DataPlayer"));
    tb::Prefs::SetInt("after", 1);
    EXPECT_EQ(tb::Prefs::GetInt("after"), 1);
    tb::Prefs::DeleteAll();
}

TEST(PrefsTest, DestroyingAnotherStoreLeavesTheCurrentOneInstalled) {
    tb::MemoryPrefsStore current;
    // Detaching compares addresses, so destroying the other store below must not clear this one.
    tb::Prefs::SetStore(&current);
    { tb::MemoryPrefsStore other; }
    EXPECT_EQ(&tb::Prefs::Store(), &current);
    tb::Prefs::SetStore(nullptr);
}

}  // namespace
