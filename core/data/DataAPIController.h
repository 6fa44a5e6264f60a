#pragma once

#include <functional>
#include <memory>

#include "core/data/AppInfor.h"
#include "core/data/DataBaseModel.h"
#include "core/data/PlayerInfo.h"
#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"

// The save store as the rest of the game sees it: the live settings record and the stored
// remote configuration, and their updates (which tell the listeners and save at once).
class DataAPIController : public SingletonComponent<DataAPIController> {
public:
    // Set in the scene: the component that holds the record.
    tb::Ref<DataBaseModel> model;

    void Start() override;

    void InitData(std::function<void()> callBack);
    // The live records, shared with the store. Without a model (a scene set up wrongly) these
    // log and give a new record's values, and the updates below do nothing.
    std::shared_ptr<PlayerInfo> GetPlayerInfo();
    std::shared_ptr<AppInfor> GetAppInfo();
    void UpdateInfo(std::shared_ptr<PlayerInfo> playerInfo);
    void UpdateAppInfor(std::shared_ptr<AppInfor> appInfor);

private:
    bool HasModel() const;
};
