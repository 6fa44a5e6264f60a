#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiEvent.h"

namespace tb {
class Button;
class SceneObject;
}  // namespace tb

// The reward lock on a launch button. While locked, a press offers a rewarded ad in place of the
// launch; a reward watched to the end stores the unlock under the lock's name for good and
// launches the toy at once. The lock is read once, at the button's first frame.
class ButtonRewardUnlock : public tb::Component {
public:
    // Set in the scene. Without _btnEffect, the button on the same object is the locked one.
    tb::Ref<tb::Button> _btnEffect;
    tb::Ref<tb::SceneObject> _spriteLock;
    std::string nameLock;
    bool islock = true;

    void Start() override;

    void OnItemLocked();
    void OnShowRewardUnlock();
    void OnRewardComplete();
    void OnRewardFail();
    void OnInvokeButton() {}

    // The stored-preference entry that opens `lockName`.
    static bool IsUnlocked(const std::string& lockName);

    void DumpFields(nlohmann::json& out) const override;

private:
    tb::ListenerToken lockedHandler_ = 0;
};
