/*
 * Fills the manager's Content with six fixed reminder texts as soon as it is constructed.
 */
#include "services/notify/NotificationMgr.h"

NotificationMgr::NotificationMgr()
    : Content{"Time to relax with Tamblo!!!",    "Relax with attractive Tamblo!",
              "Many Tamblo is waiting for you!", "Time to relax & twitch your finger!",
              "Antistress with new fidget!",     "Balance your mood with Tamblo!"} {}
