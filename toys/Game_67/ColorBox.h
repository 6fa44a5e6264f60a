#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace tb {
class ParticleSystem;
class Transform;
class WorldText;
}  // namespace tb

namespace Game_67 {

// One tin of pencils: its lid, the pencils (children of `_ColorPenil` named "0", "1", … in
// light-to-dark order) and the slots they stood in when the tin opened. The child order is the
// order the player has put them in; the tin is solved when child i is named i.
class ColorBox : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::Transform> _nap;
    tb::Ref<tb::Transform> _ColorPenil;
    tb::Ref<tb::ParticleSystem> _parEffect;

    // Lid poses: open stands it up behind the tin.
    static constexpr float kOpenX = -90.0f;
    static constexpr float kLidYaw = 180.0f;
    // The countdown starts here and shows while above the end.
    static constexpr float kCountFrom = 3.45f;
    static constexpr float kCountEnd = 0.5f;

    // Opens the tin, colours the pencils, counts down and shuffles, then calls `callback`.
    void OnInit(float timeAnim, std::function<void()> callback);
    void OnSetupColor();
    // The slot nearest to the pencil in x; halfway between two, the lower one.
    int ConvertPositionToIndexOnBox(tb::Transform* pencil) const;
    // Sends the pencil to the slot of its place in the child order, if it is not going there already.
    void ApplyPositionOfPencilWithIndex(tb::Transform* pencil);
    // Puts a let-go pencil in the place of its nearest slot and glides it there; `callback` runs
    // when it arrives, if the tin is then solved.
    void OnDropPencil(tb::Transform* pencilDrop, std::function<void()> callback);
    bool IsComplete() const;
    // Closes the lid, then calls `callback`.
    void OnReset(std::function<void()> callback);
    void OnPlayEffectComplete();

    // A tin is solved once: the first call says yes, later ones no.
    bool TakeCompletion();
    bool Completed() const { return completed_; }
    // A tin is closed and sent away once: the first call says yes, later ones no.
    bool TakeReset();
    bool ResetTaken() const { return resetTaken_; }
    // The countdown and the shuffle are over.
    bool Shuffled() const { return shuffled_; }
    int ShuffleSteps() const { return shuffleSteps_; }
    tb::WorldText* NumberText() const { return _txt_Number.Get(); }
    const std::vector<tb::Ref<tb::Transform>>& Pencils() const { return listTrans; }
    const std::vector<tb::Vector3>& Slots() const { return listPosPencils; }
    // The pencil's place in the child order, or -1.
    static int PlaceOf(const tb::Transform& pencil);

    void Awake() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    struct Glide {
        int slot = -1;
        tb::TweenHandle tween;
    };
    tb::Routine OpenRoutine(std::function<void()> callback);
    tb::Routine CountdownRoutine();
    tb::Routine ShuffleRoutine();
    void SendTo(size_t pencil, int slot, std::function<void()> arrived = {});
    size_t IndexOf(const tb::Transform* pencil) const;

    tb::Ref<tb::WorldText> _txt_Number;
    std::vector<tb::Ref<tb::Transform>> listTrans;
    std::vector<tb::Vector3> listPosPencils;
    std::vector<Glide> glides_;
    float _timeAnim = 0.5f;
    bool completed_ = false;
    bool resetTaken_ = false;
    bool shuffled_ = false;
    int shuffleSteps_ = 0;
    int landed_ = 0;
};

}  // namespace Game_67
