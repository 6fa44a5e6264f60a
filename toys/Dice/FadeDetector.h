#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Collider;
class SceneObject;
class Text;
}  // namespace tb

namespace Dice {

class Dice;

// The tray's trigger volume: it reads the dice once every one of them lies still, adding up the
// faces that look up, and it starts the rolls (the roll button and the shake).
class FadeDetector : public tb::Component {
public:
    int collisionMask = 0;
    std::vector<tb::Ref<Dice>> dice;
    tb::Ref<tb::SceneObject> mobileCol, ipadCol;
    tb::Ref<tb::SceneObject> btnRoll;
    tb::Ref<tb::Text> ScoreText;

    // Class-wide, as the dice read them; a visit starts them afresh on its first frame.
    static int score;
    static std::vector<tb::Ref<tb::Collider>> colOther;
    static bool isRolling;
    static bool isSelectingNumber;

    // A die this still (squared speed) lies at rest: only a sleeping body reads below it.
    static constexpr float kRestSpeedSq = 1e-10f;

    void Start() override;
    void Update() override;
    void OnTriggerStay(tb::Collider& other) override;

    // The dice-count buttons: 1 takes the third die away, 2 the third and the second, anything
    // else keeps all three. Rolling by shaking is allowed from then on.
    void selecNumberDice(int number);
    // The roll button: rolls every die unless a roll is still unread.
    void ShakeDevice();

    // Sum of the faces looking up when every die is at rest; shows it and ends the roll. Returns
    // false (and reads nothing) while a die still moves or no roll is under way.
    bool Read();

    // Switches the colliders the last read turned off back on and clears the total.
    static void ClearRead();

    void DumpFields(nlohmann::json& out) const override;

private:
    bool AllAtRest() const;
    void RollAll();
};

}  // namespace Dice
