#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Scene.h"

namespace tb {

class Engine;
class SceneObject;

// Builds a scene's objects in code: camera, lights, the toy's objects, its tuning values.
using SceneBuilder = std::function<void(Scene&)>;

struct SceneInfo {
    int buildIndex = -1;  // -1: reachable by name only
    std::string name;
    SceneBuilder build;
};

// A background load: polled each frame until done. Single mode: when it completes, every scene but
// the persistent one has been destroyed and the new scene is the active one.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // While false the load stops at 0.9 and does not switch scenes.
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    const SceneInfo* info_ = nullptr;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    int framesLeft_ = 0;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Registry. Registering an index or name twice replaces the earlier entry.
    void Register(int buildIndex, std::string name, SceneBuilder build);
    const SceneInfo* Find(int buildIndex) const;
    const SceneInfo* Find(std::string_view name) const;
    const std::vector<SceneInfo>& Registered() const { return registry_; }

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    std::vector<Scene*> LoadedScenes() const;

    // Starts a background single-mode load; it finishes over the next frames. An unknown scene is
    // logged and the returned operation never completes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Switches at the end of this frame.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);

    // Moves a root object (and its subtree) into the persistent scene.
    void DontDestroyOnLoad(SceneObject* object);

    // Frames a background load takes before it switches (at least 1).
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    // The scene that new objects go into: the one being built during a load, else the active one.
    Scene& TargetScene() { return *active_; }

    // Engine side: advance loads; switch scenes at the end of the frame.
    void ProcessLoads();
    // Destroys every scene; used at shutdown.
    void UnloadAll();

private:
    std::shared_ptr<AsyncOperation> Queue(const SceneInfo* info, std::string requested, int frames);
    void Switch(const SceneInfo& info);

    Engine& engine_;
    std::vector<SceneInfo> registry_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes other than the persistent one
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    int loadFrames_ = 2;
};

// Game-facing shortcuts to the current engine's scene manager.
namespace Scenes {
SceneManager& Manager();
Scene& Active();
std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex);
std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name);
void DontDestroyOnLoad(SceneObject* object);
}  // namespace Scenes

}  // namespace tb
