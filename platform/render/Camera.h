#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/render/RenderTexture.h"

namespace tb {

class Material;
class RenderSystem;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view of the scene: the object's position and rotation (scale ignored) looking down its +Z.
//
// Coordinates: screen points are pixels of the camera's target (the screen or its target texture)
// from the bottom-left corner, with z the distance in world units in front of the camera; viewport
// points are the same normalised to the camera's rect, (0, 0) bottom-left, (1, 1) top-right.
class Camera : public Component {
public:
    using Callback = std::function<void(Camera&)>;

    ~Camera() override;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* Main();
    // Enabled cameras of active objects, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Half the view's height in world units (orthographic).
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // A view composed for this width-over-height (a portrait toy's 9/16) keeps its horizontal
    // extent on narrower screens: below that aspect the drawn height grows instead of the sides
    // being cut off, so a 20:9 phone shows more backdrop above and below, never less of the toy.
    // 0 (the default) keeps the vertical extent at every aspect.
    float KeepWidthBelowAspect() const { return keepWidthBelow_; }
    void SetKeepWidthBelowAspect(float aspect) { keepWidthBelow_ = aspect; }
    // The vertical field of view and orthographic size the projection is made with: the set ones,
    // widened by KeepWidthBelowAspect on narrow screens.
    float DrawnFieldOfView() const;
    float DrawnOrthographicSize() const;
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }

    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Cameras draw in ascending depth; equal depths keep the order they were enabled in.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit i set: draws objects on layer i.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    // The part of the target drawn into, normalised ((0, 0, 1, 1) = all of it).
    Rect ViewportRect() const { return rect_; }
    void SetViewportRect(Rect rect) { rect_ = rect; }
    // Null draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    // The drawn area in pixels of the target.
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    // Width over height of the pixel rect, unless set (0 resets to automatic).
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }

    Matrix4x4 ProjectionMatrix() const;
    // Replaces the computed projection until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4x4& m) {
        customProjection_ = m;
        hasCustomProjection_ = true;
    }
    void ResetProjectionMatrix() { hasCustomProjection_ = false; }
    // World to the camera's view space: the inverse of its unscaled world transform.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point, direction unit length.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Draws this camera now (even when disabled), into its target. It may be called while another
    // camera renders (a mirror drawing its reflection as the viewer's culling finds it): renders
    // nest, each with its own draw lists and device state.
    void Render();
    // The camera being drawn, from its culling to its post-render callbacks (the innermost while
    // renders nest); null between renders.
    static Camera* Current();

    // Called before and after this camera draws; the token removes it. Safe to add or remove from
    // inside a callback.
    int AddPreRender(Callback fn);
    int AddPostRender(Callback fn);
    void RemovePreRender(int token);
    void RemovePostRender(int token);
    void InvokePreRender();
    void InvokePostRender();

    // Called for every camera as it draws, after its own pre-render callbacks and after its own
    // post-render ones; the token removes it. Safe to add or remove from inside a callback. The
    // lists outlive scenes: whoever adds a hook removes it.
    static int AddGlobalPreRender(Callback fn);
    static int AddGlobalPostRender(Callback fn);
    static void RemoveGlobalPreRender(int token);
    static void RemoveGlobalPostRender(int token);
    static size_t GlobalHookCount();

    // Full-target passes the camera's picture goes through, in order, on its way to the target:
    // the camera draws into a temporary texture of the target's size, which is blitted through
    // each material (every pass) and into the target at the end. Effects cover the whole target.
    int AddImageEffect(std::shared_ptr<Material> material);
    void RemoveImageEffect(int token);
    struct ImageEffect {
        int token;
        std::shared_ptr<Material> material;
    };
    const std::vector<ImageEffect>& ImageEffects() const { return imageEffects_; }

    // Takes every setting of `other`: projection (a set matrix included), clipping, clearing,
    // depth, layers, viewport, aspect and target texture; not its callbacks, effects or transform.
    void CopyFrom(const Camera& other);

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    struct Entry {
        int token;
        Callback fn;
    };
    static void Invoke(std::vector<Entry>& list, Camera& camera);
    // Function-local statics, so they outlive every camera and engine that may still remove from them.
    static std::vector<Entry>& GlobalPre();
    static std::vector<Entry>& GlobalPost();
    friend class RenderSystem;
    static void SetCurrent(Camera* camera);

    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float keepWidthBelow_ = 0.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    float depth_ = 0.0f;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    Rect rect_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target_;
    float aspect_ = 0.0f;
    Matrix4x4 customProjection_;
    bool hasCustomProjection_ = false;
    std::vector<Entry> preRender_;
    std::vector<Entry> postRender_;
    std::vector<ImageEffect> imageEffects_;
    int nextToken_ = 1;
    bool listed_ = false;
};

}  // namespace tb
