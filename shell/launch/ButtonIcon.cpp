/*
 * Opens another scene when its button is pressed, passing the load to Show_Interstitial if there
 * is an AdsControl and running it directly if not.
 */
#include "shell/launch/ButtonIcon.h"

#include "platform/ui/Button.h"
#include "services/ads/AdsControl.h"
#include "shell/loading/LoadingSceneMgr.h"

void ButtonIcon::Start() {
    if (btn_Scene) btn_Scene->onClick.AddListener(this, [this] { OnClick(); });
}

void ButtonIcon::OnClick() {
    // Copies the index and name, so the load does not read this button later.
    auto load = [index = numberSceneChange, name = nameSceneChange] {
        LoadingSceneMgr* loading = LoadingSceneMgr::Instance();
        if (!loading) return;
        if (index == -1) {
            loading->LoadSceneByName(name);
        } else {
            loading->LoadSceneByIndex(index);
        }
    };
    if (AdsControl* ads = AdsControl::Instance()) {
        ads->Show_Interstitial(load);
    } else {
        load();
    }
}
