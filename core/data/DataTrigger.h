#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/pattern/BoundCallback.h"

// Change listeners of the save store, by path ("info"). A listener is a method on a live target
// that receives the new value; it is called in the order listeners were added, never after its
// target is destroyed, and the same method on the same target is registered once per path.
class DataTrigger {
public:
    using ValueChangeCallback = BoundCallback<const std::any&>;

    static void RegisterValueChange(std::string_view path, const ValueChangeCallback& delegateValueChange);
    static void UnRegisterValueChange(std::string_view path, const ValueChangeCallback& delegateValueChange);
    // Calls each listener of `path` with `data`. A listener that throws is logged and the others
    // still run, so an update always reaches its save.
    static void TriggerEventData(const std::any& data, std::string_view path);

    template <class T, class Method>
    static void RegisterValueChange(std::string_view path, T* target, Method method) {
        RegisterValueChange(path, ValueChangeCallback(target, method));
    }
    template <class T, class Method>
    static void UnRegisterValueChange(std::string_view path, T* target, Method method) {
        UnRegisterValueChange(path, ValueChangeCallback(target, method));
    }

    // Listeners of `path` whose targets are still alive.
    static size_t ListenerCount(std::string_view path);

private:
    using Registry = std::map<std::string, std::vector<ValueChangeCallback>, std::less<>>;
    static Registry& dicOnvalueChange();
};
