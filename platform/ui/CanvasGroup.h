#pragma once

#include "platform/ui/UiBehaviour.h"

namespace tb {

class SceneObject;

// Alpha, interactivity and hit testing for a whole subtree. Alphas multiply down the tree;
// interactable and blocksRaycasts are and-ed; a group with ignoreParentGroups stops the climb.
class CanvasGroup : public UiBehaviour {
public:
    CanvasGroup();
    ~CanvasGroup() override;
    Kind UiKind() const override { return Kind::Group; }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The combined values that apply to an object, from its own groups up to the root.
    struct Effective {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effective For(const SceneObject& object);

    void DumpFields(nlohmann::json& out) const override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace tb
