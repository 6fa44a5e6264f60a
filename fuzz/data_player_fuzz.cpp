// The stored record may be damaged on the device or come from an older build: any text under
// "DataPlayer" loads (or is replaced by a new record) with both parts present, reads by path, and
// what is then saved loads back as itself.
#include <memory>
#include <string>

#include "core/data/DataBaseModel.h"
#include "core/data/DataPath.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/Prefs.h"

namespace {

struct Harness {
    tb::MemoryPrefsStore prefs;
    std::unique_ptr<tb::Engine> engine;
    DataBaseModel* model = nullptr;

    Harness() {
        tb::Prefs::SetStore(&prefs);
        engine = std::make_unique<tb::Engine>();
        tb::BuildScope scope;
        model = tb::SceneObject::Create("Data")->AddComponent<DataBaseModel>();
    }
};

// Every path the game reads, and a few that name nothing.
constexpr const char* kPaths[] = {"info",
                                  "appinfor",
                                  "info/sound",
                                  "info/vibrate",
                                  "info/seasonumber",
                                  "info/musicnumber",
                                  "appinfor/version_code",
                                  "appinfor/inter_delay",
                                  "info/nothing",
                                  "",
                                  "info//sound",
                                  "appinfor/info"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // Made once and kept for the process: the engine outlives every input.
    static Harness* harness = new Harness();
    harness->prefs.DeleteAll();
    tb::Prefs::SetString(DataPath::DataKey, fuzz::Text(data, size));

    DataBaseModel& model = *harness->model;
    model.CreateData();
    const std::shared_ptr<PlayerData>& record = model.Record();
    fuzz::Require(record && record->info && record->appinfor, "the record has both parts after loading");
    for (const char* path : kPaths) model.ReadDataAny(path);
    model.UpdateData("info/sound", std::any(!record->info->sound));

    model.SaveData();
    const std::string saved = tb::Prefs::GetString(DataPath::DataKey);
    fuzz::Require(model.LoadData(), "a saved record loads");
    model.SaveData();
    fuzz::Require(tb::Prefs::GetString(DataPath::DataKey) == saved, "a saved record loads back as itself");
    return 0;
}
