/*
 * Passes reads and updates on to the model under the paths in DataPath, once HasModel has found
 * one. Without a model the reads give new records that no store keeps, and the updates are
 * dropped.
 */
#include "core/data/DataAPIController.h"

#include "core/data/DataPath.h"
#include "core/pattern/InvokeGuarded.h"
#include "platform/base/Log.h"

void DataAPIController::Start() {
    // The boot chain may have made the record already; loading again only refreshes it.
    if (model) model->CreateData();
}

bool DataAPIController::HasModel() const {
    if (model) return true;
    tb::LogOnce("DataAPIController.model", tb::LogLevel::Error,
                "DataAPIController has no DataBaseModel; settings fall back to a new record's values");
    return false;
}

void DataAPIController::InitData(std::function<void()> callBack) {
    if (HasModel()) {
        model->CreateData(std::move(callBack));
    } else if (callBack) {
        // With no model there is nothing to load, but the callback still runs, so a caller that
        // continues from it is not left waiting.
        InvokeGuarded(callBack, "The save store's InitData callback");
    }
}

std::shared_ptr<PlayerInfo> DataAPIController::GetPlayerInfo() {
    // Each such call makes another record, so a change made on one is not seen by the next read.
    if (!HasModel()) return std::make_shared<PlayerInfo>(PlayerInfo::NewRecord());
    return model->ReadData<std::shared_ptr<PlayerInfo>>(DataPath::INFO);
}

std::shared_ptr<AppInfor> DataAPIController::GetAppInfo() {
    if (!HasModel()) return DataBaseModel::CreateAppInfor();
    return model->ReadData<std::shared_ptr<AppInfor>>(DataPath::AppInfor);
}

void DataAPIController::UpdateInfo(std::shared_ptr<PlayerInfo> playerInfo) {
    if (HasModel()) model->UpdateData(DataPath::INFO, std::move(playerInfo));
}

void DataAPIController::UpdateAppInfor(std::shared_ptr<AppInfor> appInfor) {
    if (HasModel()) model->UpdateData(DataPath::AppInfor, std::move(appInfor));
}
