#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "shell/boot/BootSteps.h"

// Takes the game from the boot scene to the home menu. Its object carries every shell and
// service manager as a child and is kept alive across scene loads. At its first frame it runs
// the boot chain, each step started from the previous step's completion: log off, resolution
// cap, 60 fps, the save record, the settings, the ads, the home view and the home scene, and
// last the remote configuration. It also shows an app-open ad when the player comes back, and
// counts the quit in the save record.
class BootMgr : public tb::Component {
public:
    // Set in the scene: the steps of managers that later parts of the shell provide.
    BootSteps steps;

    // Players get no log after boot; development builds and tests keep it.
    static void SetKeepLog(bool keep);
    // Screens wider than 1080 pixels are set to 1080 wide, keeping the aspect (integer division).
    static void LimitResolution();

    bool IsForcus() const { return isForcus; }

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void StepA();
    void StepB();
    void StepC();
    void StepD();
    // Stands in for the loading manager until it exists: build index 1, polled until in place.
    static tb::Routine LoadHomeScene(std::function<void()> done);
    // A continuation that reaches this component only while it lives.
    std::function<void()> Then(void (BootMgr::*step)());

    bool isForcus = true;
};
