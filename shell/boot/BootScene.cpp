#include "shell/boot/BootScene.h"

#include "core/data/DataAPIController.h"
#include "core/data/DataBaseModel.h"
#include "core/settings/GameSettingMgr.h"
#include "core/settings/SoundBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/notify/CrashReportInit.h"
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

tb::SceneObject* CanvasChild(const char* name, tb::Transform* parent, int sortOrder) {
    tb::SceneObject* object = tb::SceneObject::CreateWith<tb::RectTransform>(name, parent);
    ShellUi::AddCanvas(*object, sortOrder);
    return object;
}

void AddShellManagers(BootMgr& boot, tb::Transform* parent) {
    RegisterShellTemplates();
    if (tb::Engine* engine = tb::Engine::Current()) InstallToyLaunchHandler(*engine);

    tb::SceneObject* views = CanvasChild("ViewMgr", parent, kViewsSortOrder);
    views->AddComponent<ViewMgr>()->anchorView = &views->GetTransform();
    tb::SceneObject* dialogs = CanvasChild("DialogManager", parent, kDialogsSortOrder);
    dialogs->AddComponent<DialogManager>()->anchorView = &dialogs->GetTransform();
    tb::SceneObject* loading = CanvasChild("LoadingSceneMgr", parent, kLoadingSortOrder);
    BuildLoadingOverlay(*loading->AddComponent<LoadingSceneMgr>());

    boot.steps.switchStartView = [] {
        ViewMgr* viewMgr = ViewMgr::Instance();
        if (!viewMgr) return false;
        viewMgr->SwitchView(ViewIndex::StartView);
        return true;
    };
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

    tb::SceneObject* data = tb::SceneObject::Create("DataAPIController", parent);
    DataBaseModel* model = data->AddComponent<DataBaseModel>();
    data->AddComponent<DataAPIController>()->model = model;

    tb::SceneObject::Create("GameSettingMgr", parent)->AddComponent<GameSettingMgr>();

    tb::SceneObject* sound = tb::SceneObject::Create("SoundBase", parent);
    tb::AudioSource* effects = sound->AddComponent<tb::AudioSource>();
    effects->SetPlayOnAwake(false);
    sound->AddComponent<SoundBase>()->m_audioSource = effects;
    tb::SceneObject::Create("AdsControl", parent)->AddComponent<AdsControl>();
    // The boot scene reports to every analytics service.
    tb::SceneObject::Create("AnalyticsMgr", parent)->AddComponent<AnalyticsMgr>()->_currentType =
        AnalyticsType::All;
    tb::SceneObject::Create("CrashReportInit", parent)->AddComponent<CrashReportInit>();
    tb::SceneObject::Create("RemoteController", parent)->AddComponent<RemoteController>();
    // The consent flow runs from the boot object's first frame; nothing waits for it.
    tb::SceneObject::Create("GDPRScript", parent)->AddComponent<GDPRScript>();
    bootMgr->steps.initRemote = [] {
        RemoteController* remote = RemoteController::Instance();
        if (!remote) return false;
        remote->Initilize();
        return true;
    };
    bootMgr->steps.prepareNotifications = [] { NotificationMgr notifications; };
    AddShellManagers(*bootMgr, parent);
}
