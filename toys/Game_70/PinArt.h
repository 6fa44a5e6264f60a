#pragma once

#include <memory>
#include <string_view>

namespace tb {
class AudioClip;
class Mesh;
class Texture2D;
class UiSprite;
}  // namespace tb

namespace Game_70 {

// How the plunger spinner looks and sounds, made when the scene is built.
namespace PinArt {

// The three prints the top's face can wear, in button order.
enum class Print { Spiral, Rainbow, Stars };
inline constexpr Print kPrints[] = {Print::Spiral, Print::Rainbow, Print::Stars};
std::string_view PrintName(Print print);

// The print on the top's face, filling its texture edge to edge as a disc.
std::shared_ptr<tb::Texture2D> FaceTexture(Print print);
// The same print as a round button picture with a white rim.
std::shared_ptr<tb::UiSprite> PrintIcon(Print print);

// The top's radius, the height of its face above its point and the face's radius.
inline constexpr float kTopRadius = 1.95f;
inline constexpr float kFaceHeight = 0.42f;
inline constexpr float kFaceRadius = 1.78f;

// The top's glossy body about its point (along +Y): the point, the flared underside and the
// rounded rim round the face.
std::shared_ptr<tb::Mesh> TopBody();
// A flat disc of the face's radius with its picture over the top (its -z side).
std::shared_ptr<tb::Mesh> FaceDisc();
// The plunger about its knob's middle: the knob and the chrome rod down into the top's hub.
std::shared_ptr<tb::Mesh> PlungerKnob();
std::shared_ptr<tb::Mesh> PlungerRod();
inline constexpr float kKnobHalfHeight = 0.15f;
// A coil spring one unit tall (scaled to its length) about the plunger's rod, its foot at its origin.
std::shared_ptr<tb::Mesh> Spring();

// A soft plastic thunk with the plunger's click on top.
std::shared_ptr<tb::AudioClip> ClickSound();

}  // namespace PinArt

}  // namespace Game_70
