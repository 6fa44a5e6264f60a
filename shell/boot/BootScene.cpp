/*
 * Builds the object tree that the boot chain works on and connects the chain to its later
 * managers. The BootMgr object comes first and all the others are created under its transform. The
 * managers are then tied to BootMgr through its steps, small functions that look their manager up
 * when they run. All of this has to be in place before BootMgr's first frame, when the chain
 * starts.
 */
#include "shell/boot/BootScene.h"

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "services/managers/GameManagers.h"
#include "services/notify/GDPRScript.h"
#include "services/notify/NotificationMgr.h"
#include "services/remote/RemoteController.h"
#include "shell/boot/BootMgr.h"
#include "shell/common/ShellTemplates.h"
#include "shell/common/ShellUi.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/launch/ToyLaunchHandler.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/LoadingSceneMgr.h"
#include "shell/views/ViewMgr.h"

namespace {

// The shell's three canvases, bottom to top: the views, the dialogs, the loading overlay.
constexpr int kViewsSortOrder = 0;
constexpr int kDialogsSortOrder = 10;
constexpr int kLoadingSortOrder = 20;
constexpr int kHomeBuildIndex = 1;

// Creates the object with a RectTransform from the start, since it is to carry a canvas; a higher
// sort order draws above a lower one.
tb::SceneObject* CanvasChild(const char* name, tb::Transform* parent, int sortOrder) {
    tb::SceneObject* object = tb::SceneObject::CreateWith<tb::RectTransform>(name, parent);
    ShellUi::AddCanvas(*object, sortOrder);
    return object;
}

void AddShellManagers(BootMgr& boot, tb::Transform* parent) {
    RegisterShellTemplates();
    // Without a current engine the handler is left out and the rest of the tree is still built.
    if (tb::Engine* engine = tb::Engine::Current()) InstallToyLaunchHandler(*engine);

    tb::SceneObject* views = CanvasChild("ViewMgr", parent, kViewsSortOrder);
    // The manager's own rectangle is its anchor, so no separate holder object is needed.
    views->AddComponent<ViewMgr>()->anchorView = &views->GetTransform();
    tb::SceneObject* dialogs = CanvasChild("DialogManager", parent, kDialogsSortOrder);
    dialogs->AddComponent<DialogManager>()->anchorView = &dialogs->GetTransform();
    tb::SceneObject* loading = CanvasChild("LoadingSceneMgr", parent, kLoadingSortOrder);
    BuildLoadingOverlay(*loading->AddComponent<LoadingSceneMgr>());

    // The manager is looked up when the step runs, not captured here, so one that has been
    // destroyed since is met as null and stops the chain.
    boot.steps.switchStartView = [] {
        ViewMgr* viewMgr = ViewMgr::Instance();
        if (!viewMgr) return false;
        viewMgr->SwitchView(ViewIndex::StartView);
        return true;
    };
    // Without a loading manager `done` is never called, and that is how this step stops the chain.
    boot.steps.loadHome = [](std::function<void()> done) {
        if (LoadingSceneMgr* loadingMgr = LoadingSceneMgr::Instance()) {
            loadingMgr->LoadSceneHomeByIndex(kHomeBuildIndex, std::move(done));
        }
    };
}

}  // namespace

void BuildBootScene(tb::Scene&) {
    tb::SceneObject* boot = tb::SceneObject::Create("BootMgr");
    BootMgr* bootMgr = boot->AddComponent<BootMgr>();
    tb::Transform* parent = &boot->GetTransform();

    AddGameManagers(*parent);
    tb::SceneObject::Create("RemoteController", parent)->AddComponent<RemoteController>();
    // The consent flow runs from the boot object's first frame; nothing waits for it.
    tb::SceneObject::Create("GDPRScript", parent)->AddComponent<GDPRScript>();
    bootMgr->steps.initRemote = [] {
        RemoteController* remote = RemoteController::Instance();
        if (!remote) return false;
        remote->Initilize();
        return true;
    };
    // Constructing the object is the whole step; it is destroyed again at once.
    bootMgr->steps.prepareNotifications = [] { NotificationMgr notifications; };
    AddShellManagers(*bootMgr, parent);
}
