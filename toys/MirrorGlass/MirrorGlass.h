#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "toys/MirrorGlass/MirrorGlassRenderInfo.h"
#include "toys/MirrorGlass/UsageAndTime.h"

namespace tb {
class Camera;
class Material;
class MeshRenderer;
class RenderTexture;
class Shader;
class Transform;
}  // namespace tb

namespace MirrorGlass {

// Makes a flat unit quad (its local x and y scale the glass's width and height, its forward the
// side it reflects) into a planar mirror. For every camera about to draw the glass it places its
// mirror camera at that camera's reflection behind the glass, with an off-axis projection that
// covers the glass exactly, renders it into a texture and shows that texture on the glass while
// that camera draws. Mirrors that see mirrors recurse; the extra cameras and textures that needs
// are pooled and go after 10 s unused.
//
// The mirror camera is disabled (only Render draws it), a child of an object aligned with the
// glass, and should not see its own glass (put each glass on a layer its own camera leaves out).
class MirrorGlass : public tb::Component {
public:
    static constexpr float kPooledSeconds = 10.0f;

    // Set in the scene.
    tb::Ref<tb::Camera> MirrorCamera;
    tb::Ref<tb::Transform> RenderingSurfaceTransform;
    tb::Ref<tb::MeshRenderer> MirrorGlassRenderer;
    std::shared_ptr<tb::Shader> _mirrorShader;
    std::shared_ptr<tb::Material> _noReflectionMaterial;
    std::shared_ptr<tb::Shader> _noReflectionShader;
    int XPixels = 1920;
    int YPixels = 1080;
    bool StopRenderWhenNotViewed = true;
    bool StopRenderWhenPlayerCamIsBehind = true;
    bool ShrinkWhenPlayerCamGetsClose = true;
    bool CustomCameraFarDistance = false;
    float CameraFarDistance = 100.0f;

    tb::Vector3 _originalLocalPosition;
    tb::Vector3 _originalLocalScale;
    tb::Vector3 _currentCameraPosition;
    tb::Vector3 _renderingSurfaceGlobalScaleDiv2;
    float _forwardDistanceToPlayerCamFromGlassCentre = 0.0f;
    float _upDistanceToPlayerCamFromGlassCentre = 0.0f;
    float _rightDistanceToPlayerCamFromGlassCentre = 0.0f;

    // The ripples: (mirror camera, shrink ratio, position change ratio) before each render.
    using PreRenderListener = std::function<void(tb::Camera&, tb::Vector2, tb::Vector2)>;
    int AddMirrorGlassPreRenderEvent(PreRenderListener listener);
    void RemoveMirrorGlassPreRenderEvent(int token);

    struct PooledTexture {
        std::shared_ptr<tb::RenderTexture> texture;
        std::shared_ptr<UsageAndTime> usage;
    };
    struct PooledCamera {
        tb::Ref<tb::Camera> camera;
        std::shared_ptr<UsageAndTime> usage;
    };
    std::vector<PooledTexture> _renderTexturesBeingUsed;
    std::vector<PooledCamera> _mirrorCameras;

    // The recursion depth now, shared by every mirror; a glass seen deeper than this shows the
    // no-reflection material.
    static int _timeRecursed;
    static int MaximumRecursions;

    // What each viewing camera must show on which glass this frame.
    struct CameraRecords {
        tb::Ref<tb::Camera> camera;
        std::vector<MirrorGlassRenderInfo> infos;
    };
    static std::vector<CameraRecords>& _mirrorGlassRenderInfosPerCamera();
    // Swaps in the shrunk glass and its texture for `camera` (hooked to every camera's pre-render).
    static void SetFromMirrorGlassInfo(tb::Camera& camera);
    // Swaps back and frees the textures (hooked to every camera's post-render).
    static void ResetAndClearMirrorGlassInfo(tb::Camera& camera);
    // Mirrors alive, and whether the class's camera hooks are in.
    static int LiveMirrors();
    static bool Hooked();

    void Awake() override;
    void OnWillRenderObject() override;
    void OnDestroy() override;

    // Renders of mirror cameras done by this mirror, over its life (tests, the benchmark).
    int Renders() const { return renders_; }
    int NoReflectionFills() const { return fills_; }

protected:
    // The camera now rendering is one of this mirror's own.
    virtual bool _skipRender() const;
    // Puts the mirror camera at the viewer's reflection, turned as the glass; returns its position.
    virtual tb::Vector3 SetCameraPositionAndRotation();
    // The mirror camera's frustum from `position`; false when it would be degenerate.
    virtual bool CalculateProjectionMatrixParameters(tb::Vector3 position, float& left, float& right,
                                                     float& top, float& bot, float& nearDistance,
                                                     float& farDistance);

private:
    void SetAndRenderMirrorCamera(tb::Camera& viewer);
    void Shrink(tb::Camera& viewer);
    void RenderMirrorCamera(tb::Camera& viewer, tb::Vector3 position);
    // Fills a free texture with the no-reflection material and shows it on the glass for `viewer`.
    void RecordNoReflection(tb::Camera& viewer);
    PooledTexture& TakeTexture();
    PooledCamera* TakeCamera();
    tb::Camera* CopyMirrorCamera();
    std::shared_ptr<tb::Material> GlassMaterial() const;
    void AddRecord(tb::Camera& viewer, const PooledTexture& texture);
    tb::Routine CleanUp(std::weak_ptr<UsageAndTime> usage);
    void RemovePooled(const std::shared_ptr<UsageAndTime>& usage);

    struct Listener {
        int token;
        PreRenderListener fn;
    };
    std::vector<Listener> _preRender;
    int nextToken_ = 1;
    // The viewing camera's far distance, read from its projection.
    float viewerFar_ = 1000.0f;
    int renders_ = 0;
    int fills_ = 0;
    bool counted_ = false;
};

}  // namespace MirrorGlass
