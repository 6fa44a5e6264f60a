#pragma once

#include "core/pattern/ShortClassName.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

// A scene component reached from anywhere as T::Instance(). The component is looked up among
// the active objects of the loaded scenes on first use and remembered through a Ref, so a
// destroyed one is never returned; the next use searches again. With none in the scenes,
// Instance() logs "<T> == null." and gives nullptr: callers that may run without the manager
// (toys started alone, services at quit) check the result.
//     class GameSettingMgr : public SingletonComponent<GameSettingMgr> { ... };
template <class T>
class SingletonComponent : public tb::Component {
public:
    static T* Instance() {
        if (!instance_) {
            if (T* found = tb::FindObjectOfType<T>()) instance_ = tb::Ref<T>(found);
        }
        if (!instance_) {
            tb::LogWarning(ShortClassName(typeid(T)), " == null.");
            return nullptr;
        }
        return instance_.Get();
    }

protected:
    SingletonComponent() = default;
    // Any component of the type going away clears the remembered one, whichever it was.
    ~SingletonComponent() override { instance_.Reset(); }

private:
    inline static tb::Ref<T> instance_;
};
