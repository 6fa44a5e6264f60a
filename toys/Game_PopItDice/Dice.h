#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Rigidbody;
}

namespace Game_PopItDice {

// One die: a rigid body with a child marker on each face, named with the face's value. After a
// throw it counts as settled once it has stayed slower than kSettleSpeed for
// TimeCheckRoleComplete seconds, and then reads the face whose marker is highest.
class Dice : public tb::Component {
public:
    static constexpr float kSettleSpeed = 0.1f;
    // The relative force along the die's own z that starts each throw.
    static constexpr float kThrowForce = 2.0f;

    tb::Ref<tb::Transform> _diceTrans;
    tb::Ref<tb::Rigidbody> _rigid;
    float TimeCheckRoleComplete = 1.0f;
    // A die that has not settled this long after its throw (it rocks on an edge, or jitters) is
    // read as it lies, so a turn can never hang on it.
    float TimeMaxRoleComplete = 6.0f;
    // A die that has fallen below this height has left the board, and is read at once.
    float FallLimitY = -1.5f;
    float _timeChecking = 0.0f;
    int numberDice = 0;
    bool _isRoleComplete = false;

    int NumberDice() const { return numberDice; }
    bool IsRoleComplete() const { return _isRoleComplete; }

    // Still and kinematic at `dicePos`, with a uniformly random rotation.
    void OnInit(tb::Vector3 dicePos);
    // Throws the die with velocity `dir`.
    void OnRole(tb::Vector3 dir);
    // One frame of the settle watch; reads the die when it has settled.
    void OnUpdate();
    // Reads the face that points up.
    void OnRoleComplete();
    void OnHide();

    // The settle rule for one frame at `speed`: returns true when the die is to be read now.
    static bool SettleStep(float speed, float deltaTime, float timeCheck, float& timeChecking);
    // The value a face marker stands for: its name as an integer, else its child index + 1.
    static int FaceValue(const std::string& markerName, int childIndex);
    // The child of `die` that is highest in the world (the lower index on a tie), or -1 when it has none.
    static int TopFaceIndex(const tb::Transform& die);

    void DumpFields(nlohmann::json& out) const override;

private:
    void Fetch();

    float _timeRoling = 0.0f;
};

}  // namespace Game_PopItDice
