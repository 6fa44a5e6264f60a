#include "shell/boot/BootScene.h"

#include "core/data/DataAPIController.h"
#include "core/data/DataBaseModel.h"
#include "core/settings/GameSettingMgr.h"
#include "core/settings/SoundBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "shell/boot/BootMgr.h"

void BuildBootScene(tb::Scene&) {
    tb::SceneObject* boot = tb::SceneObject::Create("BootMgr");
    boot->AddComponent<BootMgr>();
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
}
