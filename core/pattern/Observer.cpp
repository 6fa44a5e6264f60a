/*
 * Keeps one ordered list of callbacks per topic in a single map. Adding, removing and notifying
 * share a lookup that makes the list on first use, and each sweeps out callbacks whose targets are
 * gone; the two const queries change nothing.
 */
#include "core/pattern/Observer.h"

#include <algorithm>

#include "core/pattern/InvokeGuarded.h"

std::vector<Observer::CallBackObsever>& Observer::CreateListObserverForTopic(std::string_view topicName) {
    auto it = dictObserver.find(topicName);
    if (it == dictObserver.end()) it = dictObserver.emplace(std::string(topicName), std::vector<CallBackObsever>{}).first;
    return it->second;
}

void Observer::AddObserver(std::string_view topicName, const CallBackObsever& callBackObsever) {
    std::vector<CallBackObsever>& list = CreateListObserverForTopic(topicName);
    std::erase_if(list, [](const CallBackObsever& c) { return !c.Alive(); });
    // Checked after the lookup, so even a dead or empty callback leaves its topic in the map.
    if (!callBackObsever.Alive()) return;
    if (std::find(list.begin(), list.end(), callBackObsever) == list.end()) list.push_back(callBackObsever);
}

// A list emptied here stays in the map, so HasTopic remains true.
void Observer::RemoveObserver(std::string_view topicName, const CallBackObsever& callBackObsever) {
    std::vector<CallBackObsever>& list = CreateListObserverForTopic(topicName);
    std::erase_if(list, [&](const CallBackObsever& c) { return !c.Alive() || c == callBackObsever; });
}

void Observer::Notify(std::string_view topicName) {
    std::vector<CallBackObsever>& list = CreateListObserverForTopic(topicName);
    std::erase_if(list, [](const CallBackObsever& c) { return !c.Alive(); });
    // A snapshot, so a callback that adds or removes observers of this topic cannot upset the walk.
    const std::vector<CallBackObsever> snapshot = list;
    // An observer removed by an earlier callback still gets this round, one added waits for the
    // next, and one destroyed meanwhile is skipped by the callback's own check.
    for (const CallBackObsever& callback : snapshot) {
        InvokeGuarded([&] { callback(nullptr); }, "An observer of '", topicName, "'");
    }
}

bool Observer::HasTopic(std::string_view topicName) const { return dictObserver.contains(topicName); }

size_t Observer::ObserverCount(std::string_view topicName) const {
    auto it = dictObserver.find(topicName);
    if (it == dictObserver.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [](const CallBackObsever& c) { return c.Alive(); }));
}
