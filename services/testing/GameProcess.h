#pragma once

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The built game run as a player would, over a data directory of its own, and readers for
// what it left there: the saved record (straight from the SQLite file), events.jsonl, files.
class GameProcess {
public:
    explicit GameProcess(const std::string& label) {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("tamblo-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
    }
    ~GameProcess() {
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path Data() const { return dir_ / "data"; }

    // Runs tamblo headless on this data directory with `args`; `env` is put before the command
    // ("SDL_VIDEODRIVER=dummy" runs without a GPU, much faster). Returns the exit code; the
    // output is in Output().
    int Run(const std::vector<std::string>& args, const std::string& env = "SDL_VIDEODRIVER=dummy") {
        std::string command =
            env + " '" + std::string(TAMBLO_EXECUTABLE) + "' --headless --data-dir '" + Data().string() + "'";
        for (const std::string& a : args) command += " '" + a + "'";
        command += " >> '" + (dir_ / "run.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Writes `text` to a file in the run's folder and gives its path.
    std::string WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    std::string ReadFile(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Output() const { return ReadFile(dir_ / "run.log"); }
    std::string EventsText() const { return ReadFile(Data() / "events.jsonl"); }
    // Every line of events.jsonl that parses, members in their written order.
    std::vector<nlohmann::ordered_json> EventLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(Data() / "events.jsonl", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::ordered_json::parse(line, nullptr, false);
            if (!json.is_discarded()) lines.push_back(std::move(json));
        }
        return lines;
    }
    // The "DataPlayer" record as stored in the preference file.
    nlohmann::json StoredRecord() const {
        sqlite3* db = nullptr;
        const std::string file = (Data() / "prefs.sqlite3").string();
        nlohmann::json record;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = 'DataPlayer'", -1,
                                   &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                record = nlohmann::json::parse(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), nullptr, false);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return record;
    }

    // The dumped fields of the first component of `type` in a scene tree written by the
    // script's `dump`; null when there is none.
    static nlohmann::json ComponentFields(const nlohmann::json& dump, const std::string& type) {
        std::function<nlohmann::json(const nlohmann::json&)> find = [&](const nlohmann::json& object) {
            for (const auto& c : object.value("components", nlohmann::json::array())) {
                if (c.value("type", "") == type) return c.value("fields", nlohmann::json::object());
            }
            for (const auto& child : object.value("children", nlohmann::json::array())) {
                nlohmann::json found = find(child);
                if (!found.is_null()) return found;
            }
            return nlohmann::json();
        };
        if (!dump.is_object()) return {};
        for (const auto& scene : dump.value("scenes", nlohmann::json::array())) {
            for (const auto& object : scene.value("objects", nlohmann::json::array())) {
                nlohmann::json found = find(object);
                if (!found.is_null()) return found;
            }
        }
        return {};
    }

private:
    std::filesystem::path dir_;
};
