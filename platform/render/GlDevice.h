#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/GraphicsDevice.h"

namespace tb {

class Shader;

// OpenGL ES 3.0 on the context current when it is made (the window's, on desktop and offscreen
// alike). Frames are drawn into an off-screen frame texture that Present copies to the window's
// surface (into the frame's place on it, with a backdrop around a letterboxed frame); screenshots
// read that frame texture and lay it out as Present did, so they never depend on what a buffer swap
// leaves behind. Frames whose screen cameras draw the world draw them into a multisampled target
// (where the context allows), resolved into the frame texture before the overlays; frames of
// overlays alone (menus, loading) need no multisampled buffers at all.
//
// GL objects live in the GPU data of meshes, textures and shaders; each remembers the device that
// made it and deletes its objects only while that device lives (the context dies with it).
class GlDevice : public GraphicsDevice {
public:
    // Null when no context is current or it is not OpenGL ES 3.
    static std::unique_ptr<GlDevice> CreateForCurrentContext(int msaaSamples = 4);
    ~GlDevice() override;

    bool IsNull() const override { return false; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void SetTarget(const RenderTexture* target) override;
    void SetViewport(int x, int y, int width, int height) override;
    void Clear(bool color, bool depth, Color clearColor) override;
    void SetCamera(const CameraUniforms& camera) override;
    bool DrawMesh(const Mesh& mesh, int subMesh, const Material& material, int pass,
                  const Matrix4x4& objectToWorld, const DrawExtras* extras) override;
    bool DrawMeshInstanced(const Mesh& mesh, int subMesh, const Material& material, int pass,
                           std::span<const Matrix4x4* const> objectToWorld) override;
    bool DrawFullTarget(const Material& material, int pass, const Texture* source) override;
    int DrawList(const DrawList2D& list, int width, int height) override;
    bool ReadPixels(int x, int y, int width, int height, std::vector<Color>& out) override;
    bool BeginShadowPass(int size, const Matrix4x4& lightViewProjection) override;
    void DrawShadowCaster(const Mesh& mesh, int subMesh, const Matrix4x4& objectToWorld) override;
    void EndShadowPass() override;
    void SetScreenMultisampled(bool on) override;
    void EndScreenCameras() override;
    void Present(const Screen::SurfaceLayout& layout, Color backdrop, bool toWindow) override;
    bool CaptureFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) override;
    void SetScreenMuted(bool muted) override { screenMuted_ = muted; }
    void SetTargetsMuted(bool muted) override { targetsMuted_ = muted; }
    void Finish() override;
    int ReleaseIdle(uint32_t frames) override;
    uint64_t TextureBytesUploaded() const override { return textureBytesUploaded_; }

    int Samples() const { return samples_; }
    // Whether the multisampled screen target exists now (made for frames that draw the world,
    // freed by ReleaseIdle).
    bool HasMultisampleTarget() const { return msaaFbo_ != 0; }
    // Linked programs held now, and the shadow map's side in pixels (1 while no light asks).
    int ProgramCount() const;
    int ShadowMapSize() const { return shadowSize_; }

    struct Program;

private:
    explicit GlDevice(int msaaSamples);

    Program* UseProgram(const Shader& shader, int pass, bool instanced = false);
    bool Muted() const { return (screenMuted_ && targetIsScreen_) || targetsMuted_; }
    // A muted draw's program stays as used as a drawn one's; false when it failed to compile.
    bool MarkUsed(const Shader& shader, int pass, bool instanced);
    // Uploads what changed of the mesh and binds its vertex array; null when it has nothing to draw.
    struct MeshBuffers;
    MeshBuffers* PrepareMesh(const Mesh& mesh);
    bool BindMaterial(Program& program, const Material& material, const Texture* mainOverride);
    unsigned TextureId(const Texture& texture);
    unsigned TargetFramebuffer(const RenderTexture& target);
    void ApplyState(bool blend, int src, int dst, bool zTest, bool zWrite, int cull, bool flipFront);
    void BindFramebuffer(unsigned fbo);
    void ResolveScreen();
    void CreateScreenTargets(int width, int height);
    void DeleteScreenTargets();
    bool EnsureMultisampleTarget();
    void DeleteMultisampleTarget();
    unsigned ScreenFramebuffer() const { return screenMultisampled_ ? msaaFbo_ : frameFbo_; }
    // A program of the device's own (no material); 0, logged, when it does not build.
    unsigned LinkInternal(const char* vertexSource, const char* fragmentSource);

    std::shared_ptr<int> alive_;
    int samples_ = 1;
    int screenW_ = 0, screenH_ = 0;
    // The last Present's layout (none yet: the frame alone) and backdrop, for screenshots.
    Screen::SurfaceLayout presented_;
    Color presentedBackdrop_;
    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    unsigned frameFbo_ = 0, frameColor_ = 0, frameDepth_ = 0;
    // Where each of the last two frames' commands end (GLsync): a frame waits for the one two
    // before it.
    std::array<void*, 2> frameFences_{};
    unsigned boundFbo_ = ~0u;
    bool targetIsScreen_ = true;
    // This frame's screen cameras draw into the multisampled target (resolved when they are done).
    bool screenMultisampled_ = false;
    uint32_t msaaLastUsed_ = 0;
    unsigned presentProgram_ = 0;
    bool screenMuted_ = false;
    bool targetsMuted_ = false;
    unsigned currentProgram_ = ~0u;
    unsigned currentVao_ = ~0u;
    std::array<unsigned, 16> boundTextures_{};
    unsigned emptyVao_ = 0;
    unsigned uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
    unsigned instanceVbo_ = 0;
    // Every program this device has linked, live or failed (each removes itself when it goes).
    std::vector<Program*> programs_;
    unsigned shadowTexture_ = 0, shadowFbo_ = 0, shadowProgram_ = 0;
    int shadowSize_ = 0;
    uint32_t shadowLastUsed_ = 0;
    int shadowMvpLocation_ = -1;
    Matrix4x4 shadowViewProjection_;
    void CreateShadowTexture(int size);
    size_t instanceVboSize_ = 0;
    size_t instanceOffset_ = 0;
    uint32_t instanceFrame_ = 0;
    std::vector<float> instanceData_;
    size_t uiVboSize_ = 0, uiIboSize_ = 0;
    CameraUniforms camera_;
    uint32_t cameraStamp_ = 0;
    uint32_t frameStamp_ = 0;
    uint64_t textureBytesUploaded_ = 0;
    // Fixed-function state as last set, so that unchanged state costs no GL call.
    int blendState_ = -1, srcState_ = -1, dstState_ = -1, depthTestState_ = -1, depthWriteState_ = -1;
    int cullState_ = -1, frontState_ = -1, scissorState_ = -1;
};

}  // namespace tb
