#pragma once

#include <memory>

#include "platform/math/Vector3.h"

namespace tb {
class Material;
class Mesh;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_10 {

// The pastel clinic round the patient: the room, the chair, the lamp overhead, the side unit
// with the lamp switch and the hold buttons, the instrument tray and the poster frame.
namespace ClinicArt {

void BuildRoom();
void BuildChair();

// The lamp on its arm, aimed at the mouth. Its light (the lit lens and the beam) is returned, to
// be switched on and off.
tb::SceneObject* BuildLamp(tb::Vector3 aimAt, bool on);

// The side unit; its slanted top panel (buttons sit on its local +Y face) and its front (the
// switch plate's place, facing -Z).
struct SideUnit {
    tb::Transform* panel = nullptr;
    tb::Transform* front = nullptr;
};
SideUnit BuildSideUnit(tb::Vector3 at);

// A round push button's base ring, and its cap (local +Y up, its top at y = 0 of the cap).
std::shared_ptr<tb::Mesh> ButtonBase();
std::shared_ptr<tb::Mesh> ButtonCap();
// The switch plate and its lever (hinged at its origin, pointing up).
std::shared_ptr<tb::Mesh> SwitchPlate();
std::shared_ptr<tb::Mesh> SwitchLever();

// A steel tray on its arm, holding the tools at rest and a rinsing cup.
void BuildTray(tb::Vector3 at);

// A frame on the back wall for the poster; the poster goes at its centre, in front.
tb::Transform* BuildPosterFrame(tb::Vector3 at, float size);

std::shared_ptr<tb::Material> Steel();

}  // namespace ClinicArt

}  // namespace Game_10
