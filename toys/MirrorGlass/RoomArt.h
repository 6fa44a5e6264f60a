#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"

namespace tb {
class AudioClip;
class Material;
class Mesh;
}  // namespace tb

namespace MirrorGlass {

// The unit glass: a quad in the local XY plane facing +Z, u along +X and v along +Y, so the
// mirror camera's picture (whose x runs along the glass's right) lies on it as rendered.
std::shared_ptr<tb::Mesh> GlassQuad();
// A brass frame round a glass of `width` × `height`, its border `border` wide, facing +Z.
std::shared_ptr<tb::Mesh> MirrorFrame(float width, float height, float border);

// The room's furniture and toys, their parts coloured in their vertices (for PlasticMaterial).
std::shared_ptr<tb::Mesh> SpinningTop();
std::shared_ptr<tb::Mesh> BlockStack();
std::shared_ptr<tb::Mesh> BeachBall(float radius);
std::shared_ptr<tb::Mesh> PottedPlant();
// The lamp's stand (submesh 0) and its glowing shade (submesh 1).
std::shared_ptr<tb::Mesh> FloorLamp();
std::shared_ptr<tb::Mesh> BookShelf();

std::shared_ptr<tb::Material> PlankFloorMaterial();
std::shared_ptr<tb::Material> LampShadeMaterial();
// A soft round shadow to lay under a toy (a transparent quad facing up).
std::shared_ptr<tb::Material> BlobShadowMaterial();
std::shared_ptr<tb::Mesh> FloorQuad();

// A quiet room's air, as a loop; a chime a toy, high to low; the ripple switch's click.
std::shared_ptr<tb::AudioClip> RoomTone();
std::vector<std::shared_ptr<tb::AudioClip>> HopChimes();
std::shared_ptr<tb::AudioClip> SwitchClick();

}  // namespace MirrorGlass
