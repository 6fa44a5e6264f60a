/*
 * Runs a scene load once an interstitial is done, or at once when there is no AdsControl. Both
 * overloads wrap their load in AfterInterstitial and look the loading manager up inside the
 * callback.
 */
#include "shell/launch/UIMain.h"

#include "services/ads/AdsControl.h"
#include "shell/launch/ButtonUI.h"
#include "shell/loading/LoadingSceneMgr.h"

namespace {

void AfterInterstitial(std::function<void()> then) {
    if (AdsControl* ads = AdsControl::Instance()) {
        ads->Show_Interstitial(std::move(then));
    } else {
        then();
    }
}

}  // namespace

void UIMain::Func_Load_Scene(const ButtonUI& buttonUI) {
    // The index is copied out, so the button need not outlive the interstitial.
    AfterInterstitial([index = buttonUI.numberScene] {
        if (LoadingSceneMgr* loading = LoadingSceneMgr::Instance()) loading->LoadSceneByIndex(index);
    });
}

void UIMain::Func_Load_Scene(const std::string& nameLoad) {
    AfterInterstitial([nameLoad] {
        if (LoadingSceneMgr* loading = LoadingSceneMgr::Instance()) loading->LoadSceneByName(nameLoad);
    });
}
