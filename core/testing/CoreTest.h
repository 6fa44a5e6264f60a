#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/DataAPIController.h"
#include "core/data/DataBaseModel.h"
#include "core/data/DataPath.h"
#include "core/settings/GameSettingMgr.h"
#include "core/testing/JournalPrefsStore.h"
#include "platform/base/Json.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

// An engine of its own, a journaling preference store in place of the game's, and on demand
// the core managers on one object as the boot scene has them.
class CoreTest : public ::testing::Test {
protected:
    JournalPrefsStore prefs;
    std::unique_ptr<tb::Engine> engine;
    DataBaseModel* model = nullptr;
    DataAPIController* api = nullptr;
    GameSettingMgr* settings = nullptr;

    CoreTest() {
        tb::Prefs::SetStore(&prefs);
        engine = std::make_unique<tb::Engine>();
    }
    // The engine goes in TearDown, before any member of a derived fixture it may still reach
    // (a destructor here would run after those members are gone).
    void TearDown() override { engine.reset(); }
    ~CoreTest() override {
        engine.reset();
        tb::Prefs::SetStore(nullptr);
    }

    void MakeManagers() {
        tb::BuildScope scope;
        tb::SceneObject* data = tb::SceneObject::Create("Data");
        model = data->AddComponent<DataBaseModel>();
        api = data->AddComponent<DataAPIController>();
        api->model = model;
        settings = tb::SceneObject::Create("GameSettingMgr")->AddComponent<GameSettingMgr>();
    }
    // The managers, with the record made and the settings read, as after boot step A.
    void Boot() {
        MakeManagers();
        model->CreateData();
        settings->Initilize();
    }

    std::string StoredText() const { return prefs.values.GetString(DataPath::DataKey); }
    tb::Json StoredRecord() const { return tb::ParseJson(StoredText()).value_or(tb::Json()); }
};
