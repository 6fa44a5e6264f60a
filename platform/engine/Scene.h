#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tb {

class SceneObject;

// One loaded scene: the objects it owns. Loading a scene in single mode destroys every scene but
// the persistent one, which holds the objects marked to survive loads.
class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }

    std::vector<SceneObject*> RootObjects() const;
    size_t ObjectCount() const { return objects_.size() - holes_; }
    // Every object of the scene in storage order (not hierarchy order).
    std::vector<SceneObject*> AllObjects() const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Transform;
    friend class Engine;

    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject* object);

    int buildIndex_;
    std::string name_;
    bool loaded_ = true;
    void CompactIfSparse();

    // Released objects leave empty slots, compacted when they outnumber the live ones, so tearing
    // down a scene of thousands of pieces stays linear and creation order is kept.
    std::vector<std::unique_ptr<SceneObject>> objects_;
    size_t holes_ = 0;
};

}  // namespace tb
