#pragma once

#include "platform/render/GraphicsDevice.h"

namespace tb {

// Accepts every call and draws nothing: the renderer's culling, sorting and counting still run, so
// logic tests see the same draw counts as a real frame would give (minus shader failures).
class NullDevice : public GraphicsDevice {
public:
    bool IsNull() const override { return true; }
    void BeginFrame(int, int) override {}
    void SetTarget(const RenderTexture*) override {}
    void SetViewport(int, int, int, int) override {}
    void Clear(bool, bool, Color) override {}
    void SetCamera(const CameraUniforms&) override {}
    bool DrawMesh(const Mesh& mesh, int subMesh, const Material& material, int pass, const Matrix4x4&,
                  const DrawExtras*) override;
    bool DrawMeshInstanced(const Mesh& mesh, int subMesh, const Material& material, int pass,
                           std::span<const Matrix4x4* const> objectToWorld) override;
    bool DrawFullTarget(const Material& material, int pass, const Texture*) override;
    int DrawList(const DrawList2D& list, int, int) override;
    bool ReadPixels(int, int, int, int, std::vector<Color>&) override { return false; }
    bool BeginShadowPass(int, const Matrix4x4&) override { return false; }
    void DrawShadowCaster(const Mesh&, int, const Matrix4x4&) override {}
    void EndShadowPass() override {}
    void Present(const Screen::SurfaceLayout&, Color, bool) override {}
    bool CaptureFrame(std::vector<uint8_t>&, int&, int&, std::string& error) override {
        error = "no GPU device: nothing was drawn to capture";
        return false;
    }
};

}  // namespace tb
