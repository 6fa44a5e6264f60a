/*
 * Turns a camera's settings and its object's transform into matrices, converts points between
 * world, viewport and screen, and keeps the hooks run around rendering. Enabled cameras sit in one
 * shared list, from which Main picks. The conversions build on each other: PixelRect gives the
 * aspect, the aspect the projection, and the world and viewport functions use that projection, so
 * picking agrees with a view stretched to keep its width. Viewport coordinates run from 0 to 1
 * over the camera's rectangle, with z as depth along the view axis in world units. Rendering
 * itself is handed to the RenderSystem.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderSystem.h"

namespace tb {

namespace {
// Enabled cameras in the order they were enabled, not owned. A function-local static exists from
// first use, so static initialisation order does not matter.
std::vector<Camera*>& List() {
    static std::vector<Camera*> list;
    return list;
}

Camera* current = nullptr;
// One counter serves both global lists, so a token given to the wrong Remove function matches
// nothing.
int nextGlobalToken = 1;
}  // namespace

std::vector<Camera::Entry>& Camera::GlobalPre() {
    static std::vector<Entry> list;
    return list;
}

std::vector<Camera::Entry>& Camera::GlobalPost() {
    static std::vector<Entry> list;
    return list;
}

// Covers a camera destroyed while still enabled, which would otherwise leave a dangling pointer in
// the list.
Camera::~Camera() {
    if (listed_) std::erase(List(), this);
}

// The first enabled camera tagged MainCamera wins, else the one enabled earliest; null when none
// is enabled.
Camera* Camera::Main() {
    for (Camera* c : List()) {
        if (c->Owner().CompareTag("MainCamera")) return c;
    }
    return List().empty() ? nullptr : List().front();
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::AllCameras() {
    return List();
}

void Camera::OnEnable() {
    // The flag keeps a repeated call from listing the camera twice.
    if (!listed_) {
        List().push_back(this);
        listed_ = true;
    }
}

void Camera::OnDisable() {
    if (listed_) {
        std::erase(List(), this);
        listed_ = false;
    }
}

// Clamps the edges rather than the size, so a part hanging off the target is cut: x 0.5 with width
// 1 on 800 pixels gives x 400 and width 400. A rectangle wholly outside ends up with no area.
Rect Camera::PixelRect() const {
    const float w = target_ ? static_cast<float>(target_->Width()) : static_cast<float>(Screen::Width());
    const float h = target_ ? static_cast<float>(target_->Height()) : static_cast<float>(Screen::Height());
    const Rect r = rect_.Normalized();
    const float x0 = std::clamp(r.XMin(), 0.0f, 1.0f), y0 = std::clamp(r.YMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(r.XMax(), 0.0f, 1.0f), y1 = std::clamp(r.YMax(), 0.0f, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

// A positive aspect_ overrides the measured one. A rectangle without height reads 1 instead of
// dividing by zero.
float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    const Rect p = PixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

namespace {

// How much taller than set the view is drawn so that its width stays that of `keepWidthBelow`.
float HeightStretch(float aspect, float keepWidthBelow) {
    // The negated comparisons also send NaN to the unstretched case. With a limit of 1.5, an
    // aspect of 0.75 gives 2, while 1.5 or wider gives 1.
    if (!(keepWidthBelow > 0.0f) || !(aspect > 0.0f) || aspect >= keepWidthBelow) return 1.0f;
    return keepWidthBelow / aspect;
}

}  // namespace

// The view's width grows with the tangent of the half angle, so the stretch applies to that, not
// to the angle: 60 degrees stretched by 2 becomes about 98, not 120. The cap keeps the angle short
// of 180, where a perspective projection breaks down.
float Camera::DrawnFieldOfView() const {
    const float stretch = HeightStretch(Aspect(), keepWidthBelow_);
    if (stretch == 1.0f) return fieldOfView_;
    const float halfTan = std::tan(0.5f * fieldOfView_ * Mathf::Deg2Rad) * stretch;
    return std::min(2.0f * std::atan(halfTan) * Mathf::Rad2Deg, 179.0f);
}

float Camera::DrawnOrthographicSize() const {
    return orthographicSize_ * HeightStretch(Aspect(), keepWidthBelow_);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // A custom matrix is used as it stands; aspect, field of view, width keeping and the clip
    // planes do not alter it.
    if (hasCustomProjection_) return customProjection_;
    const float aspect = Aspect();
    if (orthographic_) {
        const float h = DrawnOrthographicSize(), w = h * aspect;
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(DrawnFieldOfView(), aspect, near_, far_);
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform& t = GetTransform();
    // Scale is left out on purpose of the matrix: a scaled parent must not resize what the camera
    // sees.
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::one());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return CameraToWorldMatrix().Inverse();
}

// The returned z is the distance along the view axis, not a depth buffer value. Behind the camera
// it is negative, and x and y then do not mark a visible place, so check z first.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

// Undoes WorldToViewportPoint, taking z as the same view depth. Since it needs only the inverse
// projection, one path serves perspective, orthographic and custom matrices.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Unproject the viewport point on the near and far planes, then walk to the asked depth.
    const Matrix4x4 invP = ProjectionMatrix().Inverse();
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    const Vector3 nearV = invP.MultiplyPoint({nx, ny, -1.0f});
    const Vector3 farV = invP.MultiplyPoint({nx, ny, 1.0f});
    const float dz = farV.z - nearV.z;
    // With planes at 1 and 101, a depth of 51 gives 0.5. The unclamped lerp lets depths outside
    // the planes continue along the same line.
    const float t = dz != 0.0f ? (viewport.z - nearV.z) / dz : 0.0f;
    const Vector3 view = Vector3::LerpUnclamped(nearV, farV, t);
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

// Measured from the camera's own rectangle: with x 400 and width 400, screen x 600 gives 0.5. An
// empty rectangle gives 0, and z passes through.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect p = PixelRect();
    return {p.width > 0 ? (screen.x - p.x) / p.width : 0.0f,
            p.height > 0 ? (screen.y - p.y) / p.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect p = PixelRect();
    return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Starts on the near plane, not at the camera's position, so nothing nearer than near_ is hit.
// Taking two depths also gives parallel rays in an orthographic view.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 a = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    const Vector3 b = ViewportToWorldPoint({viewport.x, viewport.y, far_});
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RenderCamera(*this);
}

// Pre-render, post-render and image effect tokens come from one counter, so a token is unique
// within its camera but may repeat on another.
int Camera::AddPreRender(Callback fn) {
    preRender_.push_back({nextToken_, std::move(fn)});
    return nextToken_++;
}

int Camera::AddPostRender(Callback fn) {
    postRender_.push_back({nextToken_, std::move(fn)});
    return nextToken_++;
}

void Camera::RemovePreRender(int token) {
    std::erase_if(preRender_, [token](const Entry& e) { return e.token == token; });
}

void Camera::RemovePostRender(int token) {
    std::erase_if(postRender_, [token](const Entry& e) { return e.token == token; });
}

// Callbacks added during the run wait for the next one, and those removed before their turn are
// skipped. Iterators could not be kept across calls, as adding may move the vector's storage.
void Camera::Invoke(std::vector<Entry>& list, Camera& camera) {
    if (list.empty()) return;
    // A callback may add or remove callbacks: run over a snapshot of tokens and look each up again.
    std::vector<int> tokens;
    tokens.reserve(list.size());
    for (const Entry& e : list) tokens.push_back(e.token);
    for (int token : tokens) {
        auto it =
            std::find_if(list.begin(), list.end(), [token](const Entry& e) { return e.token == token; });
        if (it == list.end()) continue;
        Callback fn = it->fn;  // the entry may go while it runs
        fn(camera);
    }
}

// The camera's own callbacks run before the global ones, here and after rendering.
void Camera::InvokePreRender() {
    Invoke(preRender_, *this);
    Invoke(GlobalPre(), *this);
}
void Camera::InvokePostRender() {
    Invoke(postRender_, *this);
    Invoke(GlobalPost(), *this);
}

Camera* Camera::Current() {
    return current;
}

void Camera::SetCurrent(Camera* camera) {
    current = camera;
}

int Camera::AddGlobalPreRender(Callback fn) {
    GlobalPre().push_back({nextGlobalToken, std::move(fn)});
    return nextGlobalToken++;
}

int Camera::AddGlobalPostRender(Callback fn) {
    GlobalPost().push_back({nextGlobalToken, std::move(fn)});
    return nextGlobalToken++;
}

void Camera::RemoveGlobalPreRender(int token) {
    std::erase_if(GlobalPre(), [token](const Entry& e) { return e.token == token; });
}

void Camera::RemoveGlobalPostRender(int token) {
    std::erase_if(GlobalPost(), [token](const Entry& e) { return e.token == token; });
}

size_t Camera::GlobalHookCount() {
    return GlobalPre().size() + GlobalPost().size();
}

// Effects are stored in the order added; the token is what RemoveImageEffect needs.
int Camera::AddImageEffect(std::shared_ptr<Material> material) {
    imageEffects_.push_back({nextToken_, std::move(material)});
    return nextToken_++;
}

void Camera::RemoveImageEffect(int token) {
    std::erase_if(imageEffects_, [token](const ImageEffect& e) { return e.token == token; });
}

// Copies view settings only. Callbacks, image effects and the enabled listing stay as they were,
// and both cameras then share one render target.
void Camera::CopyFrom(const Camera& other) {
    orthographic_ = other.orthographic_;
    fieldOfView_ = other.fieldOfView_;
    orthographicSize_ = other.orthographicSize_;
    keepWidthBelow_ = other.keepWidthBelow_;
    near_ = other.near_;
    far_ = other.far_;
    clearFlags_ = other.clearFlags_;
    background_ = other.background_;
    depth_ = other.depth_;
    cullingMask_ = other.cullingMask_;
    rect_ = other.rect_;
    target_ = other.target_;
    aspect_ = other.aspect_;
    customProjection_ = other.customProjection_;
    hasCustomProjection_ = other.hasCustomProjection_;
}

// Writes the values as set; the drawn field of view or size may be larger on a narrow screen.
void Camera::DumpFields(nlohmann::json& out) const {
    out["orthographic"] = orthographic_;
    out["fieldOfView"] = fieldOfView_;
    out["orthographicSize"] = orthographicSize_;
    out["depth"] = depth_;
    out["enabled"] = Enabled();
}

}  // namespace tb
