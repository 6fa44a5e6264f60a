/*
 * Pins what a newly built NotificationMgr holds: the six texts in their exact order, the two
 * identifiers, and a listnotifies map that stays empty.
 */
#include "services/notify/NotificationMgr.h"

#include <gtest/gtest.h>

namespace {

TEST(NotificationMgrTest, TheConstructorFillsTheSixTextsInOrderAndNothingIsScheduled) {
    NotificationMgr mgr;
    EXPECT_EQ(mgr.Content, (std::array<std::string, 6>{
                               "Time to relax with Tamblo!!!", "Relax with attractive Tamblo!",
                               "Many Tamblo is waiting for you!", "Time to relax & twitch your finger!",
                               "Antistress with new fidget!", "Balance your mood with Tamblo!"}));
    EXPECT_STREQ(NotificationMgr::ID_NOTIFICATION_DAILY, "daily_notify");
    EXPECT_STREQ(NotificationMgr::ID_NOTIFICATION_SPINNER, "spinner_notify");
    // The body is empty, so the map checked next is as the constructor left it.
    mgr.LoadContentNotify();
    EXPECT_TRUE(mgr.listnotifies.empty());
}

}  // namespace
