#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/AppInfor.h"
#include "core/data/PlayerData.h"
#include "core/data/PlayerInfo.h"
#include "platform/engine/Component.h"

// Holds the save record in memory, loads and saves it as JSON under the stored preference
// "DataPlayer", and reads and updates it by path. Reads hand out the live objects of the record,
// not copies; only UpdateData tells the listeners (DataTrigger) and saves. Nothing here throws:
// a record that cannot be read is replaced by a new one, a bad path is a log line.
class DataBaseModel : public tb::Component {
public:
    // Loads the stored record, or makes and saves a new one; then calls `callBack`.
    void CreateData(std::function<void()> callBack = {});
    // The remote configuration a new save starts with (the ad-unit ids are build settings).
    static std::shared_ptr<AppInfor> CreateAppInfor();

    // The value at `path` ("info", "appinfor", "info/sound"). A sub-record that is absent reads
    // as a fresh default-made one. A path that names no field, or a T that is not the field's
    // type, logs and gives T{}.
    template <class T>
    T ReadData(std::string_view path) {
        std::any value = ReadDataAny(path);
        if (T* typed = std::any_cast<T>(&value)) return std::move(*typed);
        if (value.has_value()) LogReadTypeMismatch(path);
        return T{};
    }
    // As ReadData, untyped: empty when the path names no field.
    std::any ReadDataAny(std::string_view path);

    // Stores `dataNew` (exactly the field's type) at `path`, calls `callBack`, tells the
    // listeners of each prefix of the path (the shortest first, each with the object reached
    // there), then saves. A listener may update the store again: that nested update, its
    // listeners and its save complete before this one goes on.
    void UpdateData(std::string_view path, std::any dataNew, std::function<void()> callBack = {});

    // Reads "DataPlayer" into the record; false when it is absent or not a JSON object.
    bool LoadData();
    // Writes the record under "DataPlayer", members in their declared order.
    void SaveData();

    // The record in memory; null until CreateData or LoadData has run.
    const std::shared_ptr<PlayerData>& Record() const { return playerData; }

    void OnApplicationQuit() override;

private:
    bool ReadDataByPath(const std::vector<std::string>& segments, const std::any& start, std::any& out) const;
    bool UpdateDataByPath(const std::vector<std::string>& segments, const std::any& start, const std::any& dataNew,
                          std::vector<std::any>& changed, const std::function<void()>& callBack);
    void EnsureRecord();
    static void LogReadTypeMismatch(std::string_view path);

    std::shared_ptr<PlayerData> playerData;
};
