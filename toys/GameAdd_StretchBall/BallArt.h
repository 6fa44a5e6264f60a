#pragma once

#include <memory>
#include <vector>

namespace tb {
class AudioClip;
class Material;
class Texture;
class Texture2D;
}  // namespace tb

namespace GameAdd_StretchBall {

// The ball's skin at the UV sphere's coordinates: coral with cream stripes meeting in a cream cap
// on top (what the camera above sees). Strained, the rubber thins: paler, with wide, faded stripes.
std::shared_ptr<tb::Texture2D> BallTexture(bool strained);
// Glossy rubber showing `skin`.
std::shared_ptr<tb::Material> RubberMaterial(std::shared_ptr<tb::Texture> skin);
// The table's green felt, its fuzz tiled `tiles` times across.
std::shared_ptr<tb::Material> FeltMaterial(float tiles);
// Varnished wood with its grain along the rail.
std::shared_ptr<tb::Material> RailMaterial();

// The rubber creaking while it is held stretched: squeaks of rubber on rubber one after another,
// as a loop that repeats without a seam.
std::shared_ptr<tb::AudioClip> RubberCreakLoop();
// Soft rubber bumps on the wooden rails.
std::vector<std::shared_ptr<tb::AudioClip>> BumpClips();

}  // namespace GameAdd_StretchBall
