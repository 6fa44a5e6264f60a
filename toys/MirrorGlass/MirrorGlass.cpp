/*
 * Gives a glass its reflection by rendering the scene from the viewer's mirrored position into a
 * texture. When a viewer is about to draw the glass, the mirror borrows a camera and a texture
 * from its pools, narrows the glass to the visible part, renders, and files a record under that
 * viewer. Global camera hooks swap the recorded texture and glass size in before the viewer draws,
 * and put the old ones back afterwards. Mirrors seen in mirrors repeat this recursively, so the
 * depth counter and the records are shared by all mirrors.
 */
#include "toys/MirrorGlass/MirrorGlass.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "toys/MirrorGlass/MirrorCameraSinEffect.h"
#include "toys/MirrorGlass/MirrorMath.h"

namespace MirrorGlass {

namespace {

using tb::Vector2;
using tb::Vector3;

// The number of awake mirrors and the handles of the two global hooks; a handle of 0 means not
// installed.
int liveMirrors = 0;
int preHook = 0;
int postHook = 0;

Vector2 Ratio(float a, float b) {
    return {a, b};
}

}  // namespace

// Counts nested reflections across all mirrors together, since the recursion passes from one
// mirror to another.
int MirrorGlass::_timeRecursed = 0;
int MirrorGlass::MaximumRecursions = 7;

std::vector<MirrorGlass::CameraRecords>& MirrorGlass::_mirrorGlassRenderInfosPerCamera() {
    static std::vector<CameraRecords> records;
    return records;
}

int MirrorGlass::LiveMirrors() {
    return liveMirrors;
}

bool MirrorGlass::Hooked() {
    return preHook != 0 || postHook != 0;
}

// Tokens only count up, so removing with an old token cannot hit a later listener.
int MirrorGlass::AddMirrorGlassPreRenderEvent(PreRenderListener listener) {
    _preRender.push_back({nextToken_, std::move(listener)});
    return nextToken_++;
}

void MirrorGlass::RemoveMirrorGlassPreRenderEvent(int token) {
    std::erase_if(_preRender, [token](const Listener& l) { return l.token == token; });
}

void MirrorGlass::Awake() {
    // The class's hooks go in with the first mirror and out with the last, so nothing of a mirror
    // outlives the scene that held it.
    if (liveMirrors++ == 0) {
        preHook = tb::Camera::AddGlobalPreRender(&MirrorGlass::SetFromMirrorGlassInfo);
        postHook = tb::Camera::AddGlobalPostRender(&MirrorGlass::ResetAndClearMirrorGlassInfo);
    }
    // Remembers that this mirror is in the count, so OnDestroy takes it out exactly once and does
    // nothing for a mirror that never woke.
    counted_ = true;
    if (!RenderingSurfaceTransform) RenderingSurfaceTransform = &GetTransform();
    if (!MirrorGlassRenderer) MirrorGlassRenderer = GetComponent<tb::MeshRenderer>();

    if (!_noReflectionMaterial) {
        _noReflectionMaterial = _noReflectionShader ? tb::Material::Create(_noReflectionShader)
                                                    : tb::Material::Create("Mirror/Black");
    }
    tb::Transform& glass = *RenderingSurfaceTransform;
    // The resting place and size that every reflection returns the glass to. Moving or scaling the
    // glass within its parent after this point would be undone by the next render.
    _originalLocalPosition = glass.LocalPosition();
    _originalLocalScale = glass.LocalScale();
    if (tb::MeshRenderer* renderer = MirrorGlassRenderer.Get(); renderer && !renderer->SharedMaterial()) {
        renderer->SetSharedMaterial(_mirrorShader ? tb::Material::Create(_mirrorShader)
                                                  : tb::Material::Create("Mirror/MirrorShader"));
    }
    tb::Camera* camera = MirrorCamera.Get();
    if (!camera) {
        tb::LogError("MirrorGlass '", Owner().Name(), "' has no mirror camera; it shows no reflection");
        if (MirrorGlassRenderer) MirrorGlassRenderer->SetSharedMaterial(_noReflectionMaterial);
        return;
    }
    if (!camera->TargetTexture()) {
        camera->SetTargetTexture(tb::RenderTexture::Create(std::max(XPixels, 1), std::max(YPixels, 1), 24));
    }
    if (const auto material = GlassMaterial()) material->SetMainTexture(camera->TargetTexture());
    // The mirror's own camera and texture go in as the first pool entries. No CleanUp routine is
    // started for them, so they stay, and the front camera can serve as the model for copies.
    _renderTexturesBeingUsed.push_back({camera->TargetTexture(), std::make_shared<UsageAndTime>()});
    _mirrorCameras.push_back({camera, std::make_shared<UsageAndTime>()});
}

void MirrorGlass::OnDestroy() {
    if (!counted_) return;
    counted_ = false;
    if (--liveMirrors == 0) {
        tb::Camera::RemoveGlobalPreRender(preHook);
        tb::Camera::RemoveGlobalPostRender(postHook);
        preHook = postHook = 0;
        _mirrorGlassRenderInfosPerCamera().clear();
    }
}

std::shared_ptr<tb::Material> MirrorGlass::GlassMaterial() const {
    const tb::MeshRenderer* renderer = MirrorGlassRenderer.Get();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

// True when the camera now drawing is one of this mirror's own, which must not see a reflection in
// the glass it renders for. The mirror can still be reached again through another mirror's camera.
bool MirrorGlass::_skipRender() const {
    const tb::Camera* current = tb::Camera::Current();
    return std::any_of(_mirrorCameras.begin(), _mirrorCameras.end(),
                       [current](const PooledCamera& c) { return c.camera.Get() == current; });
}

void MirrorGlass::OnWillRenderObject() {
    tb::Camera* viewer = tb::Camera::Current();
    if (!viewer || !MirrorCamera || !RenderingSurfaceTransform || _skipRender()) return;
    // An orthographic viewer has no eye to reflect.
    if (viewer->Orthographic()) return;
    // The outermost reflection enters with a depth of 0, so a maximum of 7 allows eight nested
    // levels; the ninth enters with 8 and gets the plain fill instead, which ends the recursion.
    if (_timeRecursed > MaximumRecursions) {
        RecordNoReflection(*viewer);
        return;
    }
    // The depth and the camera this level borrows are given back on every way out.
    struct Level {
        MirrorGlass& mirror;
        tb::Ref<tb::Camera> own;
        explicit Level(MirrorGlass& m) : mirror(m), own(m.MirrorCamera) { ++_timeRecursed; }
        ~Level() {
            --_timeRecursed;
            mirror.MirrorCamera = own;
        }
    } level(*this);
    PooledCamera* camera = TakeCamera();
    if (!camera) return;
    // SetAndRenderMirrorCamera and its helpers work on MirrorCamera, so the borrowed camera stands
    // in for the mirror's own until `level` goes out of scope.
    MirrorCamera = camera->camera;
    SetAndRenderMirrorCamera(*viewer);
}

// Returns a camera that isn't rendering, or a new copy if all are busy; null if there is nothing
// to copy. The camera is not marked as used here: that happens only around its Render, so the
// early returns before it leave nothing to release.
MirrorGlass::PooledCamera* MirrorGlass::TakeCamera() {
    // This mirror already being rendered higher up the recursion holds its camera: borrow another.
    for (PooledCamera& c : _mirrorCameras) {
        if (c.camera && !*c.usage) return &c;
    }
    tb::Camera* copy = CopyMirrorCamera();
    if (!copy) return nullptr;
    auto usage = std::make_shared<UsageAndTime>(kPooledSeconds);
    usage->Use();
    usage->UnUse();
    _mirrorCameras.push_back({copy, usage});
    StartRoutine(CleanUp(usage));
    return &_mirrorCameras.back();
}

tb::Camera* MirrorGlass::CopyMirrorCamera() {
    const tb::Camera* original = _mirrorCameras.empty() ? nullptr : _mirrorCameras.front().camera.Get();
    if (!original) return nullptr;
    const tb::Transform& from = original->GetTransform();
    // The copy shares the original's parent, because its local rotation is later set relative to
    // that parent and its ripple effects look for the mirror there.
    tb::SceneObject* o = tb::SceneObject::Create(original->Owner().Name() + " (pooled)", from.Parent());
    o->SetLayer(original->Owner().Layer());
    o->GetTransform().SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
    auto* camera = o->AddComponent<tb::Camera>();
    camera->CopyFrom(*original);
    // Disabled, as the mirror calls Render on it itself.
    camera->SetEnabled(false);
    // Comes after the camera is added, since each effect looks for a camera on its own object.
    for (const MirrorCameraSinEffect* effect : original->Owner().GetComponents<MirrorCameraSinEffect>()) {
        effect->CloneOnto(*o);
    }
    return camera;
}

// Returns a free texture or makes one like the current camera's target. The caller must call Use
// before anything else can ask for a texture, or the same one would be handed out twice.
MirrorGlass::PooledTexture& MirrorGlass::TakeTexture() {
    for (PooledTexture& t : _renderTexturesBeingUsed) {
        if (!*t.usage) return t;
    }
    const tb::Camera* camera = MirrorCamera.Get();
    const tb::RenderTexture* like = camera ? camera->TargetTexture().get() : nullptr;
    auto texture =
        like ? tb::RenderTexture::Create(like->Width(), like->Height(), like->DepthBits(), like->GetFormat())
             : tb::RenderTexture::Create(std::max(XPixels, 1), std::max(YPixels, 1), 24);
    auto usage = std::make_shared<UsageAndTime>(kPooledSeconds);
    usage->Use();
    usage->UnUse();
    _renderTexturesBeingUsed.push_back({texture, usage});
    StartRoutine(CleanUp(usage));
    return _renderTexturesBeingUsed.back();
}

// Measures the viewer against the glass, gives up early where there is nothing to show, then
// shrinks the glass to the part in view and renders. The position of the mirrored eye is worked
// out before the shrinking but stays valid, because the glass moves only within its own plane.
void MirrorGlass::SetAndRenderMirrorCamera(tb::Camera& viewer) {
    tb::Transform& glass = *RenderingSurfaceTransform;
    const Vector3 p = glass.Position(), r = glass.Right(), u = glass.Up(), f = glass.Forward();
    _renderingSurfaceGlobalScaleDiv2 = glass.LossyScale() * 0.5f;
    const float hx = _renderingSurfaceGlobalScaleDiv2.x, hy = _renderingSurfaceGlobalScaleDiv2.y;
    const Vector3 c = viewer.GetTransform().Position();
    _currentCameraPosition = c;
    _upDistanceToPlayerCamFromGlassCentre = Vector3::Dot(u, c - p);
    _rightDistanceToPlayerCamFromGlassCentre = Vector3::Dot(r, c - p);
    _forwardDistanceToPlayerCamFromGlassCentre = Vector3::Dot(f, c - p);
    // The components are ordered forward, right, up, not x, y, z.
    const Vector3 offset(_forwardDistanceToPlayerCamFromGlassCentre, _rightDistanceToPlayerCamFromGlassCentre,
                         _upDistanceToPlayerCamFromGlassCentre);
    // A first pass with the view tests switched off: a viewer behind the glass is turned away
    // before the camera is moved or a frustum is built.
    if (MirrorMath::Decide(offset, hx, hy, false, StopRenderWhenPlayerCamIsBehind, false) ==
        MirrorMath::Decision::Behind)
        return;

    const Vector3 m = SetCameraPositionAndRotation();
    const auto frustum =
        MirrorMath::ViewerFrustum(viewer.ProjectionMatrix(), viewer.GetTransform().Rotation());
    if (!frustum) return;
    viewerFar_ = frustum->farDistance;
    MirrorMath::Corners corners = MirrorMath::GlassCorners(p, r, u, hx, hy);
    // From here the corners are relative to the viewer's eye, as is the glass centre `p - c`
    // passed along with them.
    for (Vector3& corner : corners) corner -= c;
    if (MirrorMath::Decide(offset, hx, hy, MirrorMath::OutOfView(corners, *frustum),
                           StopRenderWhenPlayerCamIsBehind,
                           StopRenderWhenNotViewed) != MirrorMath::Decision::Render)
        return;

    if (ShrinkWhenPlayerCamGetsClose) {
        const MirrorMath::Span width =
            MirrorMath::ShrinkSpan(corners, p - c, MirrorMath::WidthPass(r, hx, *frustum));
        const MirrorMath::Span height =
            MirrorMath::ShrinkSpan(corners, p - c, MirrorMath::HeightPass(u, hy, *frustum));
        const tb::Transform* parent = glass.Parent();
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one();
        Vector3 scale = glass.LocalScale();
        // The spans are world lengths from the glass's centre, while the local scale is relative
        // to the parent. A span from -0.2 to 0.6 under a parent scale of 2 gives 0.8 / 2 = 0.4,
        // and the centre moves 0.2 to the right. A parent scale of zero counts as 1 to avoid
        // dividing by it.
        scale.x = (width.hi - width.lo) / (parentScale.x != 0.0f ? parentScale.x : 1.0f);
        scale.y = (height.hi - height.lo) / (parentScale.y != 0.0f ? parentScale.y : 1.0f);
        glass.SetLocalScale(scale);
        glass.SetPosition(p + r * (0.5f * (width.lo + width.hi)) + u * (0.5f * (height.lo + height.hi)));
    }
    RenderMirrorCamera(viewer, m);
}

// Mirrors the eye through the glass's plane. The camera keeps its parent's orientation rather than
// turning with the viewer; the off-centre frustum does the aiming.
Vector3 MirrorGlass::SetCameraPositionAndRotation() {
    tb::Transform& glass = *RenderingSurfaceTransform;
    const Vector3 m = MirrorMath::Reflect(_currentCameraPosition, glass.Position(), glass.Forward());
    tb::Transform& camera = MirrorCamera->GetTransform();
    camera.SetPosition(m);
    camera.SetLocalRotation(tb::Quaternion::identity());
    return m;
}

// Fits the frustum to the glass as it is now, so it must run after the shrinking, and after
// viewerFar_ has been set for this viewer. The outputs are written only on success.
bool MirrorGlass::CalculateProjectionMatrixParameters(Vector3 position, float& left, float& right, float& top,
                                                      float& bot, float& nearDistance, float& farDistance) {
    tb::Transform& glass = *RenderingSurfaceTransform;
    const Vector3 scale = glass.LossyScale();
    const float e = Vector3::Dot(glass.Forward(), position - glass.Position());
    // `e` is the mirrored eye's signed distance along the glass's forward: with viewerFar_ 100 and
    // `e` 3 the far distance is 94.
    const float far = CustomCameraFarDistance ? CameraFarDistance : viewerFar_ - 2.0f * e;
    const auto o = MirrorMath::MirrorFrustum(position, glass.Position(), glass.Right(), glass.Up(),
                                             glass.Forward(), std::fabs(scale.x), std::fabs(scale.y), far);
    if (!o) return false;
    left = o->left;
    right = o->right;
    top = o->top;
    bot = o->bottom;
    nearDistance = o->nearDistance;
    farDistance = o->farDistance;
    return true;
}

void MirrorGlass::RenderMirrorCamera(tb::Camera& viewer, Vector3 position) {
    tb::Transform& glass = *RenderingSurfaceTransform;
    float left = 0, right = 0, top = 0, bot = 0, nearDistance = 0, farDistance = 0;
    if (!CalculateProjectionMatrixParameters(position, left, right, top, bot, nearDistance, farDistance)) {
        // A viewer in the glass's plane (or just behind it) or a glass with no size: no frustum.
        glass.SetLocalPosition(_originalLocalPosition);
        // Done before the fill is recorded, because the record copies the glass's current place
        // and size, and the fill should cover the whole glass.
        glass.SetLocalScale(_originalLocalScale);
        RecordNoReflection(viewer);
        return;
    }
    tb::Camera& camera = *MirrorCamera;
    camera.SetProjectionMatrix(tb::Matrix4x4::Frustum(left, right, bot, top, nearDistance, farDistance));
    camera.SetNearClipPlane(nearDistance);
    camera.SetFarClipPlane(farDistance);

    // Taken before the render, so a deeper level of this same mirror draws into another texture.
    PooledTexture& texture = TakeTexture();
    // Stays in use beyond this method: the viewer still has to draw with the texture, and only its
    // post-render releases it.
    texture.usage->Use();
    if (camera.TargetTexture() != texture.texture) camera.SetTargetTexture(texture.texture);
    // The record and the ratios below read the shrunken glass, so both come before the glass is
    // restored.
    AddRecord(viewer, texture);

    const Vector3 scale = glass.LocalScale(), at = glass.LocalPosition();
    const Vector2 shrink = Ratio(scale.x / _originalLocalScale.x, scale.y / _originalLocalScale.y);
    // With an original scale of 2, a glass shrunk to 1 and moved by 0.5 gives a shrink of 0.5 and
    // a shift of 0.25: the half from the middle to one edge.
    const Vector2 shift = Ratio((at.x - _originalLocalPosition.x) / _originalLocalScale.x,
                                (at.y - _originalLocalPosition.y) / _originalLocalScale.y);
    // Listeners may remove themselves.
    const std::vector<Listener> listeners = _preRender;
    for (const Listener& l : listeners) l.fn(camera, shrink, shift);

    // Restored before the render, because a deeper level may reach this same glass and must
    // measure it at full size.
    glass.SetLocalPosition(_originalLocalPosition);
    glass.SetLocalScale(_originalLocalScale);

    std::shared_ptr<UsageAndTime> cameraUsage;
    for (const PooledCamera& c : _mirrorCameras) {
        if (c.camera.Get() == &camera) cameraUsage = c.usage;
    }
    // Marks the camera busy so that deeper levels borrow another. The usage is held by its own
    // pointer, as the render can add cameras to the pool.
    if (cameraUsage) cameraUsage->Use();
    camera.Render();
    if (cameraUsage) cameraUsage->UnUse();
    ++renders_;
}

// Gives the viewer a texture filled by the no-reflection material, recorded and released the same
// way as a real reflection.
void MirrorGlass::RecordNoReflection(tb::Camera& viewer) {
    PooledTexture& texture = TakeTexture();
    texture.usage->Use();
    tb::Graphics::Blit(nullptr, texture.texture.get(), _noReflectionMaterial.get());
    AddRecord(viewer, texture);
    ++fills_;
}

// Files what the viewer's hooks need under that viewer, so nested cameras each find only their own
// records.
void MirrorGlass::AddRecord(tb::Camera& viewer, const PooledTexture& texture) {
    tb::Transform& glass = *RenderingSurfaceTransform;
    MirrorGlassRenderInfo info;
    info.Transform = &glass;
    info.MirrorMaterial = GlassMaterial();
    info.Texture = texture.texture;
    info.TextureBeingUsed = texture.usage;
    info.Position = glass.LocalPosition();
    info.Scale = glass.LocalScale();
    auto& all = _mirrorGlassRenderInfosPerCamera();
    auto it = std::find_if(all.begin(), all.end(),
                           [&viewer](const CameraRecords& r) { return r.camera.Get() == &viewer; });
    if (it == all.end()) {
        all.push_back({&viewer, {}});
        it = all.end() - 1;
    }
    it->infos.push_back(std::move(info));
}

// Runs before any camera renders and returns at once for those without records. Each value is
// swapped rather than copied: afterwards the record holds what the glass had before, ready for the
// post-render to put back.
void MirrorGlass::SetFromMirrorGlassInfo(tb::Camera& camera) {
    auto& all = _mirrorGlassRenderInfosPerCamera();
    auto it = std::find_if(all.begin(), all.end(),
                           [&camera](const CameraRecords& r) { return r.camera.Get() == &camera; });
    if (it == all.end()) return;
    for (MirrorGlassRenderInfo& info : it->infos) {
        tb::Transform* glass = info.Transform.Get();
        // A record already applied is skipped, since a second swap would bring the old state back.
        if (!glass || info.applied) continue;
        info.applied = true;
        const Vector3 position = glass->LocalPosition(), scale = glass->LocalScale();
        glass->SetLocalPosition(info.Position);
        glass->SetLocalScale(info.Scale);
        info.Position = position;
        info.Scale = scale;
        if (info.MirrorMaterial) {
            std::shared_ptr<tb::Texture> shown = info.MirrorMaterial->MainTexture();
            if (shown != info.Texture) {
                info.MirrorMaterial->SetMainTexture(info.Texture);
                info.Texture = std::move(shown);
            }
        }
    }
}

void MirrorGlass::ResetAndClearMirrorGlassInfo(tb::Camera& camera) {
    auto& all = _mirrorGlassRenderInfosPerCamera();
    auto it = std::find_if(all.begin(), all.end(),
                           [&camera](const CameraRecords& r) { return r.camera.Get() == &camera; });
    if (it != all.end()) {
        // Taken out first: what the swaps touch may add records of its own.
        std::vector<MirrorGlassRenderInfo> infos = std::move(it->infos);
        all.erase(it);
        for (MirrorGlassRenderInfo& info : infos) {
            if (tb::Transform* glass = info.Transform.Get(); glass && info.applied) {
                glass->SetLocalPosition(info.Position);
                glass->SetLocalScale(info.Scale);
                if (info.MirrorMaterial && info.MirrorMaterial->MainTexture() != info.Texture)
                    info.MirrorMaterial->SetMainTexture(info.Texture);
            }
            // Released even if the record was never applied; otherwise the texture would stay busy
            // and the pool would keep growing.
            if (info.TextureBeingUsed) info.TextureBeingUsed->UnUse();
        }
    }
    // Cameras that went before their post-render leave nothing behind either.
    std::erase_if(all, [](const CameraRecords& r) { return !r.camera || r.infos.empty(); });
}

// Waits until a pooled entry has gone unused for its time limit, then removes it. It holds only a
// weak pointer while waiting, so it doesn't keep the entry alive and ends by itself once the entry
// is gone.
tb::Routine MirrorGlass::CleanUp(std::weak_ptr<UsageAndTime> usage) {
    while (true) {
        float wait = 0.0f;
        {
            const std::shared_ptr<UsageAndTime> u = usage.lock();
            if (!u || !std::isfinite(u->_timeLimit)) co_return;
            wait = std::max(u->TimeRemaining(), 0.0f);
        }
        co_await tb::RealSeconds(wait);
        // Puts the removal at the end of the frame rather than in the middle of its renders. An
        // entry that was used again meanwhile fails the check below and goes round once more.
        co_await tb::EndOfFrame();
        const std::shared_ptr<UsageAndTime> u = usage.lock();
        if (!u) co_return;
        if (!*u && u->CheckIfTimesUp()) {
            RemovePooled(u);
            co_return;
        }
    }
}

// The usage object identifies the entry, whether it is a texture or a camera. A camera's records
// go before its object is destroyed, while it can still be matched.
void MirrorGlass::RemovePooled(const std::shared_ptr<UsageAndTime>& usage) {
    std::erase_if(_renderTexturesBeingUsed, [&usage](const PooledTexture& t) { return t.usage == usage; });
    for (auto it = _mirrorCameras.begin(); it != _mirrorCameras.end(); ++it) {
        if (it->usage != usage) continue;
        if (tb::Camera* camera = it->camera.Get()) {
            std::erase_if(_mirrorGlassRenderInfosPerCamera(),
                          [camera](const CameraRecords& r) { return r.camera.Get() == camera; });
            tb::Destroy(&camera->Owner());
        }
        _mirrorCameras.erase(it);
        break;
    }
}

}  // namespace MirrorGlass
