/*
 * Registers the callback with which the automation driver launches something by name. A catalogue
 * toy takes the full toy launch, another registered scene goes straight to the loading manager,
 * and an unknown name is refused with a message.
 */
#include "shell/launch/ToyLaunchHandler.h"

#include <string>

#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "shell/home/ToyCatalogue.h"
#include "shell/launch/ToyLaunch.h"
#include "shell/loading/LoadingSceneMgr.h"

void InstallToyLaunchHandler(tb::Engine& engine) {
    engine.Automator().SetLaunchHandler([](std::string_view name, std::string& error) {
        tb::Engine* current = tb::Engine::Current();
        // This test comes first so that the last branch can use LoadingSceneMgr::Instance()
        // directly.
        if (!current || !tb::FindObjectOfType<LoadingSceneMgr>()) {
            error = "the shell is not running, so '" + std::string(name) + "' cannot be launched";
            return false;
        }
        if (const ToyEntry* toy = ToyCatalogue::Find(name)) {
            ToyLauncher::Launch({toy->sceneName, toy->buildIndex, toy->feedsCalmMeter});
            // True means the launch was accepted; the scene comes in later.
            return true;
        }
        if (!current->Scenes().Find(name)) {
            error = "no toy or scene named '" + std::string(name) + "'";
            return false;
        }
        LoadingSceneMgr::Instance()->LoadSceneByName(std::string(name));
        return true;
    });
}
