/*
 * Makes one random move on the cube per call: the draw picks a tap, a squeeze, a short stroke, a
 * skin click or a rest, and the kit's player carries it out. The cube's controls are looked up
 * afresh on each call.
 */
#include "toys/Game_46/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "toys/Game_46/CubeControl.h"
#include "toys/Game_46/FixgetCubeController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_46 {

void ScriptedMove(toykit::ToyPlayer& p) {
    static const std::vector<std::string> kSkins = {"Peach", "Mint", "Lilac"};
    const std::vector<CubeControl*> controls = tb::FindObjectsOfType<CubeControl>();
    // Falls back to any point when the scene holds no controls, so OneOf is not handed an empty
    // list.
    auto control = [&]() {
        return controls.empty() ? p.AnyPoint() : p.hand.ScreenPointOf(p.OneOf(controls)->Owner());
    };
    // Taps and holds take two numbers of the eight each, so each comes up twice as often as a turn
    // or a skin change.
    switch (p.Below(8)) {
        case 0:
        case 1:
            p.hand.Tap(control());
            break;
        case 2:
        case 3: {
            // Hold a control and work it: a dial round, a joystick leant, a lever pulled.
            const tb::Vector2 at = control();
            p.Squeeze(at, 60.0f);
            break;
        }
        case 4: {
            // A short turn of the cube from its middle.
            const FixgetCubeController* c = FixgetCubeController::Instance();
            const tb::Vector2 from =
                c && c->fixgetTrans ? p.hand.ScreenPointOf(c->fixgetTrans->Position()) : p.AnyPoint();
            p.Stroke(from, p.Near(from, 40.0f));
            break;
        }
        case 5:
            p.Click("ToyCanvas/Skins/Skin_" + p.OneOf(kSkins));
            break;
        case 6:
            p.Squeeze(p.hand.ScreenPointOf(*tb::FindObject("ToyCanvas/Skins/BuzzPad")), 20.0f);
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_46
