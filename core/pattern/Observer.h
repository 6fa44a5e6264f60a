#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/pattern/BoundCallback.h"
#include "core/pattern/Singleton.h"

namespace tb {
class Component;
}

// The topic a toy raises each time the player does something calming (a squeeze, a pop); the
// play overlay's calm meter listens to it.
inline constexpr const char* kOnStressOut = "OnStressOut";

// Callbacks by topic name, so toys can talk to the shell without knowing it. A callback is a
// method on a live target; the same method on the same target is registered at most once per
// topic, and a destroyed target is never called (and is dropped at the next notification).
class Observer : public Singleton<Observer> {
public:
    // `data` is a component the notifier may pass along; Notify passes none.
    using CallBackObsever = BoundCallback<tb::Component*>;

    void AddObserver(std::string_view topicName, const CallBackObsever& callBackObsever);
    void RemoveObserver(std::string_view topicName, const CallBackObsever& callBackObsever);
    // Calls each callback of the topic once, in the order they were added.
    void Notify(std::string_view topicName);

    template <class T, class Method>
    void AddObserver(std::string_view topicName, T* target, Method method) {
        AddObserver(topicName, CallBackObsever(target, method));
    }
    template <class T, class Method>
    void RemoveObserver(std::string_view topicName, T* target, Method method) {
        RemoveObserver(topicName, CallBackObsever(target, method));
    }

    bool HasTopic(std::string_view topicName) const;
    // Callbacks of the topic whose targets are still alive.
    size_t ObserverCount(std::string_view topicName) const;

private:
    friend class Singleton<Observer>;
    Observer() = default;

    std::vector<CallBackObsever>& CreateListObserverForTopic(std::string_view topicName);

    std::map<std::string, std::vector<CallBackObsever>, std::less<>> dictObserver;
};
