#include "shell/boot/BootScene.h"

#include "core/data/DataAPIController.h"
#include "core/data/DataBaseModel.h"
#include "core/settings/GameSettingMgr.h"
#include "platform/engine/Engine.h"
#include "services/ads/AdsControl.h"
#include "shell/boot/BootMgr.h"

void BuildBootScene(tb::Scene&) {
    tb::SceneObject* boot = tb::SceneObject::Create("BootMgr");
    boot->AddComponent<BootMgr>();
    tb::Transform* parent = &boot->GetTransform();

    tb::SceneObject* data = tb::SceneObject::Create("DataAPIController", parent);
    DataBaseModel* model = data->AddComponent<DataBaseModel>();
    data->AddComponent<DataAPIController>()->model = model;

    tb::SceneObject::Create("GameSettingMgr", parent)->AddComponent<GameSettingMgr>();
    tb::SceneObject::Create("AdsControl", parent)->AddComponent<AdsControl>();
}
