#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace tb {
class AudioClip;
class Material;
class Mesh;
}  // namespace tb

namespace Game_46 {

// The cube's meshes and sounds, built once per visit. Meshes of controls that sit on a face are
// modelled in the face's frame: x and y along the face, +z out of it.
namespace CubeArt {

inline constexpr float kHalf = 1.3f;  // the cube's half size

std::shared_ptr<tb::Mesh> Cube();
// A round push button's cap, its axis along +x (the buttons on the cube's left face move in x).
std::shared_ptr<tb::Mesh> PushCap();
// A bezel ring round a control, lying on the face.
std::shared_ptr<tb::Mesh> Bezel(float radius);
// The dial: a ribbed knob with a pointer line.
std::shared_ptr<tb::Mesh> DialKnob();
// A gear with square-topped teeth, bevelled, with its axle hole.
std::shared_ptr<tb::Mesh> Gear();
// A slide switch's slot and its thumb.
std::shared_ptr<tb::Mesh> SlideSlot();
std::shared_ptr<tb::Mesh> SlideThumb();
// The joystick: a ball on a stick along +z from its pivot, and its round base.
std::shared_ptr<tb::Mesh> Stick();
std::shared_ptr<tb::Mesh> StickBase();
// The lever's arm along +z, with a ball on the end.
std::shared_ptr<tb::Mesh> LeverArm();
// A rocker switch's key.
std::shared_ptr<tb::Mesh> Rocker();
// A pointer knob that clicks round.
std::shared_ptr<tb::Mesh> Knob();
// A pen clicker's plunger and its collar.
std::shared_ptr<tb::Mesh> Plunger();
// A ridge to rub.
std::shared_ptr<tb::Mesh> Ridge();

std::shared_ptr<tb::Material> Plastic(tb::Color color, float gloss = 0.55f);

// Soft and hard clicks, a ratchet's loop, a rocker's clack both ways, a whirr, a thunk.
struct Sounds {
    std::shared_ptr<tb::AudioClip> softClick, hardClick, penClick, ratchet, clackOn, clackOff, whirr, thunk;
};
Sounds MakeSounds();

}  // namespace CubeArt

}  // namespace Game_46
