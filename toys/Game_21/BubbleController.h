#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"
#include "toys/Game_21/TypeBubble.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
class Text;
}  // namespace tb

namespace toykit {
class ObjectPool;
}

namespace Game_21 {

class Bubble;

// The bubble wrap: the primary pointer pops every bubble it is dragged over, a counter shows the
// pops since the scene opened, and a bubble popped by hand that hides a charge shows its icon and
// then pops others, one a frame: its neighbours (dynamic), its row and column (bomb), every
// bubble left (mine) or three rows (grenade). A sheet with every bubble popped is whole again at
// once, with new charges.
class BubbleController : public SingletonComponent<BubbleController> {
public:
    // From a charge's bubble: the dynamic charge's reach, and the grenade's rows either side.
    static constexpr float kDynamicRadius = 2.0f;
    static constexpr float kRowStep = 2.14f;
    // Rays run just above the bubbles' base, through their colliders.
    static constexpr float kRayLift = 0.1f;

    // Set in the scene.
    tb::Ref<tb::Camera> mainCamera;
    float rangeCheck = 60.0f;
    int layerCheck = 0;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> audioClick;
    tb::Prefab _PrefDynamic, _PrefBomb, _PrefMine, _PrefGrenade;
    tb::Ref<tb::Text> _txtShow;
    tb::Ref<tb::SceneObject> _currentBubbles;

    std::vector<tb::Ref<Bubble>> bubbles;

    int NumberAll() const { return numberAll; }
    void SetNumberAll(int value);

    void Start() override;
    void Update() override;

    // A bubble's pop animation has ended.
    void OnBubblePopped(Bubble& bubble, bool byHand);
    // Shows the charge's icon over `bubble`; the seconds until the charge goes off.
    float OnSpawnItem(const Bubble& bubble, TypeBubble type);
    // Every bubble whole again, with new charges.
    void OnReset();
    // Bound to the sheet buttons.
    void OnChangeBubbleWrap(tb::SceneObject* obj);

    void PlayPop();
    // A charge's sound, at the icon's volume, when sound is on.
    void PlayChargeSound(const std::shared_ptr<tb::AudioClip>& clip);

    // What a charge at `at` pops, in order: the lists of the Part's rules, joined.
    std::vector<tb::Ref<Bubble>> Targets(TypeBubble type, tb::Vector3 at) const;
    // Charges set off and not yet done popping.
    int PendingCharges() const { return pendingCharges_; }
    // Icons made for a charge kind (pooled), and icons shown since the scene opened.
    size_t IconCount(TypeBubble type) const;
    int IconsShown(TypeBubble type) const { return iconsShown_[static_cast<size_t>(type)]; }
    // Icons of one kind on screen at once; a further charge takes over the oldest one's icon.
    static constexpr size_t kIconsPerKind = 4;

    void DumpFields(nlohmann::json& out) const override;

private:
    void CollectBubbles();
    tb::Routine RunCharge(TypeBubble type, tb::Vector3 at, float delay);
    toykit::ObjectPool* PoolFor(TypeBubble type);
    std::vector<tb::Ref<Bubble>> Row(tb::Vector3 from) const;

    int numberAll = 0;
    int pendingCharges_ = 0;
    bool pressOverUi_ = false;
    std::array<tb::Ref<toykit::ObjectPool>, kChargeKinds> _prefItems;
    // The icons of each kind in use, oldest first.
    std::array<std::vector<tb::Ref<tb::SceneObject>>, kChargeKinds> shownIcons_;
    std::array<int, kChargeKinds> iconsShown_{};
};

}  // namespace Game_21
