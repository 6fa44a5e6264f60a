/*
 * Keeps lists of listeners by path in one registry for the whole program and calls those of a path
 * when its value changes. Registering, unregistering and triggering also drop the path's listeners
 * whose Alive() is false, so a target that goes away need not unregister. Paths match exactly: an
 * update of "info" as a whole does not reach a listener on "info/sound".
 */
#include "core/data/DataTrigger.h"

#include <algorithm>

#include "core/pattern/InvokeGuarded.h"

DataTrigger::Registry& DataTrigger::dicOnvalueChange() {
    // Made on the first call, so a registration made during static initialisation finds it ready.
    static Registry registry;
    return registry;
}

void DataTrigger::RegisterValueChange(std::string_view path, const ValueChangeCallback& delegateValueChange) {
    Registry& registry = dicOnvalueChange();
    auto it = registry.find(path);
    if (it == registry.end()) it = registry.emplace(std::string(path), std::vector<ValueChangeCallback>{}).first;
    std::vector<ValueChangeCallback>& listeners = it->second;
    std::erase_if(listeners, [](const ValueChangeCallback& c) { return !c.Alive(); });
    if (!delegateValueChange.Alive()) return;
    // A listener equal to one already in the list is not added, so registering twice does not call
    // it twice.
    if (std::find(listeners.begin(), listeners.end(), delegateValueChange) == listeners.end()) {
        listeners.push_back(delegateValueChange);
    }
}

void DataTrigger::UnRegisterValueChange(std::string_view path, const ValueChangeCallback& delegateValueChange) {
    Registry& registry = dicOnvalueChange();
    auto it = registry.find(path);
    if (it == registry.end()) return;
    std::erase_if(it->second,
                  [&](const ValueChangeCallback& c) { return !c.Alive() || c == delegateValueChange; });
}

void DataTrigger::TriggerEventData(const std::any& data, std::string_view path) {
    Registry& registry = dicOnvalueChange();
    auto it = registry.find(path);
    if (it == registry.end()) return;
    std::erase_if(it->second, [](const ValueChangeCallback& c) { return !c.Alive(); });
    // A snapshot: a listener may register or remove listeners, or start a nested update.
    const std::vector<ValueChangeCallback> listeners = it->second;
    // Listeners registered during this loop wait for the next trigger of the path.
    for (const ValueChangeCallback& listener : listeners) {
        InvokeGuarded([&] { listener(data); }, "A listener of '", path, "'");
    }
}

size_t DataTrigger::ListenerCount(std::string_view path) {
    const Registry& registry = dicOnvalueChange();
    auto it = registry.find(path);
    if (it == registry.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [](const ValueChangeCallback& c) { return c.Alive(); }));
}
