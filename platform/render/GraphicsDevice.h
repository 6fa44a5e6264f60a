#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/DrawItem.h"

namespace tb {

class DrawList2D;
class Material;
class Mesh;
class RenderTexture;
class Texture;

// What every shader may read about the camera being drawn (names in Shader.h).
struct CameraUniforms {
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 cameraPosition;
    Vector4 screenParams;
    Vector3 lightDirection{0, 1, 0};
    Vector3 lightColor;
    Vector3 ambientSky;
    Vector3 ambientGround;
    Vector4 time;
    // rgb, and a = 1 with fog on; (start, end).
    Vector4 fogColor;
    Vector4 fogParams{10, 40, 0, 0};
    // World to shadow-map coordinates ([0, 1]³ inside the map), and (strength, depth bias, texel
    // size, 0); strength 0 when there is no shadow map.
    Matrix4x4 worldToShadow;
    Vector4 shadowParams;
};

// The drawing backend behind the RenderSystem: OpenGL ES, or the null device that executes nothing
// so that logic tests run the same renderer code without a GPU.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual bool IsNull() const = 0;
    // The screen target follows the drawable size.
    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    // Null draws to the screen target.
    virtual void SetTarget(const RenderTexture* target) = 0;
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    virtual void Clear(bool color, bool depth, Color clearColor) = 0;
    virtual void SetCamera(const CameraUniforms& camera) = 0;
    // False when nothing was drawn (a missing or broken shader, an empty range).
    virtual bool DrawMesh(const Mesh& mesh, int subMesh, const Material& material, int pass,
                          const Matrix4x4& objectToWorld, const DrawExtras* extras) = 0;
    // The same mesh range and material at every matrix, as one call when the device and the shader
    // can; false means nothing was drawn (the caller then draws them one by one).
    virtual bool DrawMeshInstanced(const Mesh& mesh, int subMesh, const Material& material, int pass,
                                   std::span<const Matrix4x4* const> objectToWorld) = 0;
    // One triangle over the whole viewport; `source` is bound as "_MainTex" unless it is the target.
    virtual bool DrawFullTarget(const Material& material, int pass, const Texture* source) = 0;
    // Returns the number of draw calls made.
    virtual int DrawList(const DrawList2D& list, int width, int height) = 0;
    // Shadow map: Begin binds the device's depth target (its size in pixels) and clears it; draws
    // until End write depth only, with the shader's pass ignored for a depth-only program. End
    // returns to the screen target. Devices without shadows do nothing and report false.
    virtual bool BeginShadowPass(int size, const Matrix4x4& lightViewProjection) = 0;
    virtual void DrawShadowCaster(const Mesh& mesh, int subMesh, const Matrix4x4& objectToWorld) = 0;
    virtual void EndShadowPass() = 0;
    // Pixels of the current target, bottom row first; false when there is nothing to read.
    virtual bool ReadPixels(int x, int y, int width, int height, std::vector<Color>& out) = 0;
    // Called after BeginFrame: whether this frame's screen cameras draw into a multisampled target
    // (those that draw the world; overlays never need it). Devices without one ignore it.
    virtual void SetScreenMultisampled(bool /*on*/) {}
    // The screen cameras are done: a multisampled screen is resolved, and what follows (overlays)
    // draws into the single-sampled frame.
    virtual void EndScreenCameras() {}
    // Ends the frame: `layout` and `backdrop` are what screenshots lay the frame out with; with
    // `toWindow` the frame is copied into `layout.frame` on the window's surface and the rest of the
    // surface is filled with `backdrop` (a headless run's surface is seen by nobody).
    virtual void Present(const Screen::SurfaceLayout& layout, Color backdrop, bool toWindow) = 0;
    // The last presented surface as RGBA8, top row first (ready for an image file): the frame as
    // it lay on the surface, with the backdrop around it.
    virtual bool CaptureFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) = 0;
    // While muted, everything aimed at the screen target (clears, draws, the shadow pass of a
    // camera drawing there) does no GPU work, as if drawn; render-texture targets draw as always.
    // What a muted draw would have uploaded waits for the next draw that uses it, and the
    // programs it names count as used (ReleaseIdle).
    virtual void SetScreenMuted(bool /*muted*/) {}
    // The same for every target while set: what a screen camera renders on its own behalf (a
    // mirror's reflection into a texture) on a frame whose screen is muted is muted with it.
    virtual void SetTargetsMuted(bool /*muted*/) {}
    // Finishes queued GPU work (benchmarks and tests that time the CPU side alone).
    virtual void Finish() {}
    // Frees what the device holds for programs and the shadow map that have not been used in the
    // last `frames` frames; they are made again if they draw later. Returns the programs freed.
    virtual int ReleaseIdle(uint32_t /*frames*/) { return 0; }
    // Bytes of texture pixels sent to the GPU since the device was made (a painted texture's
    // partial uploads count only what they send).
    virtual uint64_t TextureBytesUploaded() const { return 0; }
};

}  // namespace tb
