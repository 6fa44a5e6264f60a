/*
 * Keeps a sorted registry of scene builders and a queue of loads. The load calls look up an entry
 * and pass it to Queue, ProcessLoads counts the queued operations down, and Switch tears down the
 * current scenes and builds the next one. The persistent scene is held apart from scenes_, which
 * is why it survives a switch. active_ points into scenes_ and must be set again whenever that
 * list is replaced.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace tb {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    // An empty scene exists from the start, so ActiveScene and TargetScene have something to
    // return before the first load.
    scenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder build) {
    // Negative indices do not count as equal, so name-only scenes do not replace one another. One
    // call can remove two entries: with (0, A) and (1, B) present, registering (0, B) drops both.
    auto same = [&](const SceneInfo& s) { return (buildIndex >= 0 && s.buildIndex == buildIndex) || s.name == name; };
    registry_.erase(std::remove_if(registry_.begin(), registry_.end(), same), registry_.end());
    registry_.push_back(SceneInfo{buildIndex, std::move(name), std::move(build)});
    std::stable_sort(registry_.begin(), registry_.end(), [](const SceneInfo& a, const SceneInfo& b) {
        // Indexed scenes first in index order, then the name-only ones in registration order.
        if ((a.buildIndex < 0) != (b.buildIndex < 0)) return a.buildIndex >= 0;
        return a.buildIndex >= 0 && a.buildIndex < b.buildIndex;
    });
}

const SceneInfo* SceneManager::Find(int buildIndex) const {
    // Name-only entries share negative indices, so such an index identifies no scene.
    if (buildIndex < 0) return nullptr;
    for (const auto& s : registry_) {
        if (s.buildIndex == buildIndex) return &s;
    }
    return nullptr;
}

const SceneInfo* SceneManager::Find(std::string_view name) const {
    for (const auto& s : registry_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

std::shared_ptr<AsyncOperation> SceneManager::Queue(const SceneInfo* info, std::string requested, int frames) {
    auto op = std::make_shared<AsyncOperation>();
    op->info_ = info;
    op->sceneName_ = info ? info->name : std::move(requested);
    op->framesLeft_ = frames;
    // An unknown scene stays out of pending_, so no pass of ProcessLoads can touch its operation.
    if (!info) {
        LogError("Scene '" + op->sceneName_ + "' is not in the build; the load never completes");
        return op;
    }
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Queue(Find(buildIndex), "#" + std::to_string(buildIndex), loadFrames_);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Queue(Find(name), std::string(name), loadFrames_);
}

// Zero frames makes the load due at the next ProcessLoads. The operation is not returned, so the
// caller has no handle to hold activation back; pending_ keeps it alive.
void SceneManager::LoadScene(int buildIndex) { Queue(Find(buildIndex), "#" + std::to_string(buildIndex), 0); }

void SceneManager::LoadScene(std::string_view name) { Queue(Find(name), std::string(name), 0); }

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    if (object->GetTransform().Parent()) {
        LogWarning("DontDestroyOnLoad works on root objects only ('" + object->Name() + "')");
        return;
    }
    if (object->GetScene() == persistent_.get()) return;
    // Scenes own their objects in a flat list, so each descendant has to be moved as well, or it
    // would die with the old scene while its parent lives on.
    std::vector<SceneObject*> subtree;
    std::vector<Transform*> stack{&object->GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->Owner());
        for (Transform* c : t->Children()) stack.push_back(c);
    }
    // Only ownership moves: addresses and parent links stay as they are.
    for (SceneObject* o : subtree) persistent_->Adopt(o->GetScene()->Release(o));
}

void SceneManager::ProcessLoads() {
    // Only the operations queued before this point advance: a builder that starts another load
    // sees it processed on a later frame.
    const size_t count = pending_.size();
    // The second bound matters when a hook run by Switch calls UnloadAll, which empties pending_
    // in the middle of this loop.
    for (size_t i = 0; i < count && i < pending_.size(); ++i) {
        // The copy keeps the operation alive if Switch causes pending_ to grow or be cleared.
        std::shared_ptr<AsyncOperation> op = pending_[i];
        if (op->done_) continue;
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            const int total = std::max(loadFrames_, 1);
            // With loadFrames_ at 2, the first pass gives 0.9 * 1 / 2 = 0.45; the second reaches
            // 0.9 and goes on to the switch in the same pass.
            op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(total - op->framesLeft_) / static_cast<float>(total));
            if (op->framesLeft_ > 0) continue;
        }
        op->progress_ = 0.9f;
        // A held operation stays queued with no frames left, so it switches in the first pass
        // after activation is allowed.
        if (!op->allowActivation_) continue;
        // Loads that come due in the same pass each switch in queue order, so the last one's scene
        // remains.
        Switch(*op->info_);
        op->progress_ = 1.0f;
        op->done_ = true;
    }
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const auto& op) { return op->done_; }),
                   pending_.end());
}

void SceneManager::Switch(const SceneInfo& info) {
    for (const auto& s : scenes_) engine_.NotifySceneUnloading(*s);
    // Destroy the old scenes' objects with their notifications. OnDestroy may create objects, which
    // land in the dying scene and are swept by the next pass.
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        for (const auto& s : scenes_) {
            for (SceneObject* root : s->RootObjects()) {
                engine_.DestroyImmediate(root);
                any = true;
            }
        }
        // The pass limit ends the loop even if each OnDestroy creates another object; what is left
        // then goes with the Scene destructor.
        if (!any) break;
    }
    for (const auto& s : scenes_) s->loaded_ = false;
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(info.buildIndex, info.name));
    // Must precede the builder, because objects created without a parent go into the active scene.
    active_ = scenes_.back().get();
    engine_.BeginBuild();
    if (info.build) info.build(*active_);
    engine_.EndBuild();
}

void SceneManager::UnloadAll() {
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        // Unlike Switch, this empties the persistent scene too. The Scene instances stay, so
        // active_ remains valid for hooks that create objects.
        for (Scene* s : LoadedScenes()) {
            for (SceneObject* root : s->RootObjects()) {
                engine_.DestroyImmediate(root);
                any = true;
            }
        }
        if (!any) break;
    }
    pending_.clear();
}

namespace Scenes {

// Dereferences the current engine unchecked, so these shortcuts need a running engine.
SceneManager& Manager() { return Engine::Current()->Scenes(); }
Scene& Active() { return Manager().ActiveScene(); }
std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex) { return Manager().LoadSceneAsync(buildIndex); }
std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name) { return Manager().LoadSceneAsync(name); }
void DontDestroyOnLoad(SceneObject* object) { Manager().DontDestroyOnLoad(object); }

}  // namespace Scenes

}  // namespace tb
