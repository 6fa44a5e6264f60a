/*
 * Builds the game's manager objects under one parent and links the components that depend on each
 * other. Each link is set after AddComponent has returned, so code that runs during AddComponent
 * cannot rely on it yet.
 */
#include "services/managers/GameManagers.h"

#include "core/data/DataAPIController.h"
#include "core/data/DataBaseModel.h"
#include "core/settings/GameSettingMgr.h"
#include "core/settings/SoundBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/notify/CrashReportInit.h"

void AddGameManagers(tb::Transform& parent) {
    tb::SceneObject* data = tb::SceneObject::Create("DataAPIController", &parent);
    // Created before the controller so that there is a model to point it at.
    DataBaseModel* model = data->AddComponent<DataBaseModel>();
    data->AddComponent<DataAPIController>()->model = model;

    tb::SceneObject::Create("GameSettingMgr", &parent)->AddComponent<GameSettingMgr>();

    tb::SceneObject* sound = tb::SceneObject::Create("SoundBase", &parent);
    tb::AudioSource* effects = sound->AddComponent<tb::AudioSource>();
    // The source exists to play effects on request, so it must not start by itself.
    effects->SetPlayOnAwake(false);
    sound->AddComponent<SoundBase>()->m_audioSource = effects;

    tb::SceneObject::Create("AdsControl", &parent)->AddComponent<AdsControl>();
    tb::SceneObject::Create("AnalyticsMgr", &parent)->AddComponent<AnalyticsMgr>()->_currentType =
        AnalyticsType::All;
    tb::SceneObject::Create("CrashReportInit", &parent)->AddComponent<CrashReportInit>();
}
