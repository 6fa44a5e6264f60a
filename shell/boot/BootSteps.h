#pragma once

#include <functional>

// The boot chain's steps whose managers arrive with later parts of the shell and services. The
// boot scene fills in the ones that exist. An empty step is passed over and the chain goes on; a
// step whose manager is missing logs "<Manager> == null." (through its Instance()) and returns
// false (or never calls `done`), and the chain stops there, as it does for the managers BootMgr
// calls itself.
struct BootSteps {
    // C: the home view replaces the empty view (ViewMgr.SwitchView(StartView)).
    std::function<bool()> switchStartView;
    // C: the home scene (build index 1) loads behind the loading overlay with an app-open ad
    // offered, then `done` runs (LoadingSceneMgr.LoadSceneHomeByIndexProgress as a routine on the
    // loading manager). When empty, BootMgr loads build index 1 itself and then runs `done`.
    std::function<void(std::function<void()> done)> loadHome;
    // D: the remote configuration is fetched in the background (RemoteController.Initilize).
    std::function<bool()> initRemote;
    // Quit, last step: the notification texts are prepared (constructing a NotificationMgr).
    std::function<void()> prepareNotifications;
};
