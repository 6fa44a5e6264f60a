/*
 * Runs the launch as a chain of continuations: each step hands the next one to a manager or hook
 * and returns, so the chain goes on when that callee calls back and ends where a manager is
 * missing. The path leads from the data model through settings, ads and the home load to the
 * remote step. The focus and quit callbacks stand outside the chain and look their managers up
 * again on each call.
 */
#include "shell/boot/BootMgr.h"

#include <nlohmann/json.hpp>

#include "core/data/DataAPIController.h"
#include "core/settings/GameSettingMgr.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "services/ads/AdsControl.h"

namespace {

#ifdef TAMBLO_DEV_BUILD
bool keepLog = true;
#else
bool keepLog = false;
#endif

constexpr int kMaxWidth = 1080;
constexpr int kFrameRate = 60;
constexpr int kHomeBuildIndex = 1;

}  // namespace

void BootMgr::SetKeepLog(bool keep) {
    keepLog = keep;
}

void BootMgr::LimitResolution() {
    const int width = tb::Screen::Width();
    const int height = tb::Screen::Height();
    if (width <= kMaxWidth) return;
    // The product is taken in 64 bits so that a large height can't overflow int before the
    // division.
    tb::Screen::SetResolution(kMaxWidth, static_cast<int>(static_cast<long long>(height) * kMaxWidth / width),
                              true);
}

std::function<void()> BootMgr::Then(void (BootMgr::*step)()) {
    return [self = tb::Ref<BootMgr>(this), step] {
        if (BootMgr* boot = self.Get()) (boot->*step)();
    };
}

void BootMgr::Start() {
    if (!keepLog) tb::Log::SetEnabled(false);
    LimitResolution();
    tb::Application::SetTargetFrameRate(kFrameRate);
    tb::Scenes::DontDestroyOnLoad(&Owner());

    DataAPIController* data = DataAPIController::Instance();
    if (!data) return;
    if (!data->model) {
        tb::LogWarning("DataBaseModel == null.");
        return;
    }
    data->model->CreateData(Then(&BootMgr::StepA));
}

void BootMgr::StepA() {
    if (GameSettingMgr* settings = GameSettingMgr::Instance()) settings->Initilize(Then(&BootMgr::StepB));
}

void BootMgr::StepB() {
    if (AdsControl* ads = AdsControl::Instance()) ads->Init(Then(&BootMgr::StepC));
}

void BootMgr::StepC() {
    // An unset hook counts as success; one that returns false ends the boot here, with neither the
    // home load nor the remote step.
    if (steps.switchStartView && !steps.switchStartView()) return;
    if (steps.loadHome) {
        steps.loadHome(Then(&BootMgr::StepD));
    } else {
        StartRoutine(LoadHomeScene(Then(&BootMgr::StepD)));
    }
}

void BootMgr::StepD() {
    if (steps.initRemote) steps.initRemote();
}

tb::Routine BootMgr::LoadHomeScene(std::function<void()> done) {
    std::shared_ptr<tb::AsyncOperation> load = tb::Scenes::LoadAsync(kHomeBuildIndex);
    // A raw pointer: GCC 12 destroys a lambda that is a temporary of a co_await twice, which would
    // release a captured shared_ptr once too often. `load` keeps the operation alive.
    co_await tb::Until([op = load.get()] { return op->IsDone(); });
    done();
}

void BootMgr::OnApplicationFocus(bool focused) {
    if (!focused) {
        // Losing the focus arms the ad: the next gain finds the flag false and goes on, and a
        // repeated gain finds it true and returns.
        isForcus = false;
        return;
    }
    if (isForcus) return;  // the first focus at launch: the home load offers the app-open ad
    isForcus = true;
    if (AdsControl* ads = AdsControl::Instance()) ads->ShowAdIfReady();
}

void BootMgr::OnApplicationQuit() {
    if (DataAPIController* data = DataAPIController::Instance()) {
        std::shared_ptr<PlayerInfo> playerInfo = data->GetPlayerInfo();
        if (playerInfo->isfirstplay) playerInfo->isfirstplay = false;
        // Saturates, so a count already at INT_MAX stays there.
        playerInfo->seasonumber = tb::Mathf::SaturatingAdd(playerInfo->seasonumber, 1);
        data->UpdateInfo(playerInfo);
    }
    // Runs even when there is no data controller to save through.
    if (steps.prepareNotifications) steps.prepareNotifications();
}

void BootMgr::DumpFields(nlohmann::json& out) const {
    out["isForcus"] = isForcus;
}
