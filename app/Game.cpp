#include "app/Game.h"

#include "app/SceneTable.h"
#include "core/settings/BuildSettings.h"
#include "platform/automation/ScriptParser.h"
#include "platform/base/DataDir.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/StringUtil.h"
#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/OpenPrefs.h"
#include "platform/prefs/Prefs.h"

namespace tamblo {

Game::Game(const CommandLine& options) : options_(options) {
    if (options_.seed) tb::Random::InitState(*options_.seed);
    BuildSettings::SetCurrent(BuildSettings::FromFile(
        options_.buildSettings.empty() ? BuildSettings::DefaultFile() : std::filesystem::path(options_.buildSettings)));

    const tb::DataDir dataDir = tb::DataDir::Resolve(options_.dataDir);
    tb::Application::SetPersistentDataPath(dataDir.Path().string());
    if (dataDir.Writable()) {
        prefs_ = tb::OpenPrefs(dataDir.Path());
    } else {
        tb::LogWarning("Data directory ", dataDir.Path().string(),
                       " is not writable; this run keeps its preferences in memory");
        prefs_ = std::make_unique<tb::MemoryPrefsStore>();
    }
    tb::Prefs::SetStore(prefs_.get());

    tb::EngineOptions engineOptions;
    engineOptions.headless = options_.headless;
    engineOptions.screenWidth = options_.width;
    engineOptions.screenHeight = options_.height;
    engine_ = std::make_unique<tb::Engine>(engineOptions);
    RegisterScenes(engine_->Scenes());

    engine_->Automator().SetOutputDir(options_.shotsDir);
    if (!options_.script.empty()) {
        tb::ScriptParseResult parsed = tb::LoadScriptFile(options_.script);
        if (!parsed.Ok()) {
            for (const auto& e : parsed.errors) startError_ += e.ToString() + "\n";
        } else {
            engine_->RunScript(parsed.ToScript());
        }
    }
    engine_->AddQuitHandler([] { tb::Prefs::Save(); });
}

Game::~Game() {
    engine_.reset();
    tb::Prefs::SetStore(nullptr);
}

bool Game::LoadFirstScene() {
    tb::SceneManager& scenes = engine_->Scenes();
    if (options_.scene.empty()) {
        if (!scenes.Find(0)) return false;
        scenes.LoadScene(0);
        return true;
    }
    if (auto index = tb::ParseInt(options_.scene)) {
        if (!scenes.Find(*index)) return false;
        scenes.LoadScene(*index);
        return true;
    }
    if (!scenes.Find(options_.scene)) return false;
    scenes.LoadScene(options_.scene);
    return true;
}

int Game::Run() {
    if (!startError_.empty()) return 2;
    if (!LoadFirstScene()) {
        tb::LogError("No scene '", options_.scene, "' in this build (see --list-scenes)");
        return 2;
    }
    return engine_->Run(options_.frames, options_.seconds);
}

}  // namespace tamblo
