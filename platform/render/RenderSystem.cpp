#include "platform/render/RenderSystem.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "platform/base/Jobs.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/GlDevice.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullDevice.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace tb {

namespace {

// The latest constructed system that is still alive. The constructor remembers the one before it
// and the destructor hands the place back.
RenderSystem* current = nullptr;

// The six sides of a view volume, each stored as a plane whose normal points inwards: a point is
// inside when x, y, z times the normal plus w is not negative. The planes are not normalised,
// because Visible only needs the sign of a sum in which both terms scale alike.
struct FrustumPlanes {
    Vector4 planes[6];
    void FromMatrix(const Matrix4x4& m) {
        // Inside the volume, clip-space x, y and z lie between -w and w, so each plane is the w
        // row plus or minus another row. With an identity matrix planes[0] is (1, 0, 0, 1), which
        // is zero at x = -1 and positive to its right.
        const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
    }
    bool Visible(const Bounds& b) const {
        for (const Vector4& p : planes) {
            const float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
            // The reach of the box along the plane's normal, so d + r is the value at its
            // innermost corner. For plane (1, 0, 0, 1), a box centred at x = -3 with extent 1
            // gives -2 + 1 = -1 and is rejected; with extent 2 the sum is 0 and it stays.
            const float r =
                std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
            if (d + r < 0.0f) return false;
        }
        // The test errs on the side of drawing: a box near a corner of the volume can pass all six
        // planes and still be out of view.
        return true;
    }
};

Vector3 Rgb(Color c, float scale = 1.0f) {
    return {c.r * scale, c.g * scale, c.b * scale};
}

// The sign of the upper 3x3 determinant tells whether an odd number of axes is flipped. Scale (-1,
// 1, 1) gives -1 and is mirrored; (-1, -1, 1) gives 1, which is just a half turn.
bool Mirrored(const Matrix4x4& m) {
    const float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                      m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                      m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return det < 0.0f;
}

}  // namespace

RenderSystem& RenderSystem::Install(Engine& engine, Backend backend, std::function<void()> present) {
    std::unique_ptr<GraphicsDevice> device;
    if (backend == Backend::Gl) {
        // TAMBLO_MSAA=1 turns antialiasing off (slow software rasterisers); the default is 4 samples.
        int samples = 4;
        // Text that is not a number reads as 0 and is raised to 1, so "0" and "off" both mean one
        // sample, while "8" asks for 8.
        if (const char* env = std::getenv("TAMBLO_MSAA")) samples = std::max(1, std::atoi(env));
        device = GlDevice::CreateForCurrentContext(samples);
        if (!device) LogWarning("RenderSystem: no usable OpenGL ES 3 context; drawing nothing (null device)");
    }
    // Serves both the Null backend and a failed Gl one, so the system is always built with a
    // device and the calls on device_ need no null checks.
    if (!device) device = std::make_unique<NullDevice>();
    RenderSystem& rs =
        engine.AddSubsystem(std::make_unique<RenderSystem>(std::move(device), std::move(present)));
    // Looked up at the call rather than captured: the engine tears its automation host down before
    // its subsystems, and a later renderer may replace this one.
    engine.Automator().SetScreenshotHandler([](std::string_view path, std::string& error) {
        RenderSystem* r = RenderSystem::Current();
        if (!r) {
            error = "no renderer to take a screenshot";
            return false;
        }
        return r->Screenshot(std::string(path), error);
    });
    return rs;
}

RenderSystem::RenderSystem(std::unique_ptr<GraphicsDevice> device, std::function<void()> present)
    : device_(std::move(device)), present_(std::move(present)), previous_(current) {
    // The initializer list has already copied the old value into previous_; overwriting it any
    // earlier would lose the way back.
    current = this;
}

RenderSystem::~RenderSystem() {
    // The active target sits in a static slot that would outlive this object. Dropping it here
    // gives up that reference while device_ still exists, as members are destroyed after this
    // body.
    RenderTexture::SetActive(nullptr);
    // If a later system has taken over, Current() is left alone.
    if (current == this) current = previous_;
}

RenderSystem* RenderSystem::Current() {
    return current;
}

void RenderSystem::Animate(float dt, float unscaledDt) {
    ParticleSystem::StepAll(dt, unscaledDt);
    Animator::StepAll(dt, unscaledDt);
}

void RenderSystem::Render(Engine& engine) {
    time_ = engine.Clock().time;
    DrawFrame(engine.ScreenWanted(), true);
}

void RenderSystem::RenderFrame() {
    DrawFrame(true, true);
}

void RenderSystem::DrawFrame(bool screen, bool offscreenCameras) {
    screenDrawn_ = screen;
    // Everything but the GPU work aimed at the screen runs either way, so a muted frame leaves the
    // game (particles' meshes, glyph atlases, what renderers hear) exactly as a drawn one does.
    device_->SetScreenMuted(!screen);
    stats_ = RenderStats{};
    // Weak, so a camera that a render callback makes or destroys does no harm: a new one draws
    // from the next frame, a gone one is skipped.
    cameras_.clear();
    for (Camera* c : Camera::AllCameras()) cameras_.emplace_back(c);
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->Depth() < b->Depth(); });
    device_->BeginFrame(Screen::Width(), Screen::Height());
    device_->SetScreenMultisampled(ScreenCamerasDrawTheWorld());
    UseTarget(nullptr);
    device_->SetViewport(0, 0, Screen::Width(), Screen::Height());
    device_->Clear(true, true, Color::black());

    for (const Ref<Camera>& ref : cameras_) {
        Camera* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && (offscreenCameras || !c->TargetTexture())) RenderCamera(*c);
    }
    device_->EndScreenCameras();

    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    if (!overlays_.empty()) {
        UseTarget(nullptr);
        device_->SetViewport(0, 0, Screen::Width(), Screen::Height());
        // A pass may remove itself or others: work on tokens.
        std::vector<int> tokens;
        for (const Overlay& o : overlays_) tokens.push_back(o.token);
        for (int token : tokens) {
            auto it = std::find_if(overlays_.begin(), overlays_.end(),
                                   [token](const Overlay& o) { return o.token == token; });
            if (it == overlays_.end()) continue;
            OverlayPass pass = it->pass;
            overlayList_.Clear();
            pass(overlayList_);
            if (!overlayList_.Empty()) {
                const int calls = device_->DrawList(overlayList_, Screen::Width(), Screen::Height());
                stats_.overlayDrawCalls += calls;
                stats_.drawCalls += calls;
                stats_.triangles += static_cast<int64_t>(overlayList_.Indices().size() / 3);
            }
        }
        overlayList_.Clear();
    }
    device_->SetScreenMuted(false);
    if (!offscreenCameras) return;  // a late redraw of the screen: the frame's own work is done
    RenderTexture::CollectTemporaries();
    if (releaseCountdown_ > 0 && --releaseCountdown_ == 0) {
        device_->ReleaseIdle(kReleaseAfterFrames);
#ifdef __GLIBC__
        // What the scene that was left held (and the driver's copies of it, and its programs) is
        // free now but stays resident in the heaps' gaps and in the driver threads' own arenas,
        // which the next scene's allocations may never reach: give the free pages back.
        heapTrim_ = Schedule([] { malloc_trim(0); });
#endif
    }
}

bool RenderSystem::ScreenCamerasDrawTheWorld() const {
    for (const Ref<Camera>& ref : cameras_) {
        const Camera* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled() || c->TargetTexture()) continue;
        const uint32_t mask = c->CullingMask();
        for (const Renderer* r : Renderer::All()) {
            if (r->IsActiveAndEnabled() && ((mask >> (r->Owner().Layer() & 31)) & 1u) != 0) return true;
        }
    }
    return false;
}

void RenderSystem::EnsureScreenDrawn() {
    if (screenDrawn_) return;
    // A read nobody announced before the frame drew (a script step that failed in its after-frame
    // part, a quit from the end of a frame): the screen is drawn now from the same state.
    DrawFrame(true, false);
    PresentNow();
}

void RenderSystem::SceneUnloading(Scene&) {
    // Another unload before the count runs out starts it again at 60, which puts the release off.
    releaseCountdown_ = kReleaseAfterFrames;
}

void RenderSystem::Present(Engine& engine) {
    windowShown_ = !engine.Options().headless;
    PresentNow();
}

void RenderSystem::PresentNow() {
    if (!screenDrawn_) return;
    device_->Present(Screen::Layout(), backdrop_, windowShown_);
    presentedOnce_ = true;
    if (present_) present_();
}

// Keeps currentTarget_ in step with the device. The pointer does not own the texture; null means
// the screen.
void RenderSystem::UseTarget(const RenderTexture* target) {
    currentTarget_ = target;
    device_->SetTarget(target);
}

RenderSystem::CameraPass& RenderSystem::EnterPass() {
    if (passes_.size() <= static_cast<size_t>(nesting_)) passes_.push_back(std::make_unique<CameraPass>());
    return *passes_[static_cast<size_t>(nesting_++)];
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (nesting_ >= kMaxNesting) {
        LogOnce("RenderSystem.nesting", LogLevel::Error,
                Str("RenderSystem: camera renders nested deeper than ", kMaxNesting,
                    "; the innermost are skipped"));
        return;
    }
    // Everything this render keeps is its own level's, so a render started from inside it (a
    // mirror found while culling) leaves the lists and the device as this one needs them.
    // A render nested in a screen camera's is on that camera's behalf: on a frame whose screen
    // is not drawn, its GPU work is not done either (its CPU side runs as always).
    if (nesting_ == 0) outermostToScreen_ = !camera.TargetTexture();
    const bool outerMuted = targetsMuted_;
    targetsMuted_ = outerMuted || (nesting_ > 0 && outermostToScreen_ && !screenDrawn_);
    if (targetsMuted_ != outerMuted) device_->SetTargetsMuted(targetsMuted_);
    CameraPass& pass = EnterPass();
    Camera* outerCamera = Camera::Current();
    const RenderTexture* outerTarget = currentTarget_;
    Camera::SetCurrent(&camera);

    pass.uniforms = MakeUniforms(camera);
    Cull(camera, pass);
    camera.InvokePreRender();
    const Rect px = camera.PixelRect();
    const int vx = static_cast<int>(std::lround(px.x)), vy = static_cast<int>(std::lround(px.y));
    const int vw = static_cast<int>(std::lround(px.width)), vh = static_cast<int>(std::lround(px.height));
    if (vw > 0 && vh > 0) {
        // Pre-render callbacks may have moved the camera or what it shows (a mirror's glass).
        pass.uniforms = MakeUniforms(camera);
        Collect(camera, pass);
        RenderTexture* target = camera.TargetTexture().get();
        std::shared_ptr<RenderTexture> picture;
        if (!camera.ImageEffects().empty()) {
            const int w = target ? target->Width() : Screen::Width(),
                      h = target ? target->Height() : Screen::Height();
            picture =
                RenderTexture::GetTemporary(w, h, 24, target ? target->GetFormat() : Texture::Format::RGBA8);
        }
        // The shadow pass asks whether its camera's target is drawn this frame.
        UseTarget(picture ? picture.get() : target);
        RenderShadows(camera, pass.uniforms, pass.shadowSink);
        UseTarget(picture ? picture.get() : target);
        device_->SetViewport(vx, vy, vw, vh);
        switch (camera.ClearFlags()) {
            case CameraClearFlags::SolidColor:
                device_->Clear(true, true, camera.BackgroundColor());
                break;
            case CameraClearFlags::Depth:
                device_->Clear(false, true, Color::black());
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        device_->SetCamera(pass.uniforms);
        Draw(pass);
        ++stats_.camerasRendered;
        if (picture) ApplyImageEffects(camera, std::move(picture), target);
    }
    camera.InvokePostRender();
    Camera::SetCurrent(outerCamera);
    --nesting_;
    UseTarget(outerTarget);
    if (targetsMuted_ != outerMuted) device_->SetTargetsMuted(outerMuted);
    targetsMuted_ = outerMuted;
}

void RenderSystem::ApplyImageEffects(Camera& camera, std::shared_ptr<RenderTexture> picture,
                                     RenderTexture* target) {
    // Effects may be removed by the passes before them: work on a copy.
    const std::vector<Camera::ImageEffect> effects = camera.ImageEffects();
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        std::shared_ptr<RenderTexture> next;
        if (!last)
            next = RenderTexture::GetTemporary(picture->Width(), picture->Height(), 0, picture->GetFormat());
        Blit(picture.get(), last ? target : next.get(), effects[i].material.get(), -1);
        RenderTexture::ReleaseTemporary(picture);
        picture = std::move(next);
    }
}

CameraUniforms RenderSystem::MakeUniforms(Camera& camera) const {
    CameraUniforms cu;
    cu.view = camera.WorldToCameraMatrix();
    cu.projection = camera.ProjectionMatrix();
    cu.viewProjection = cu.projection * cu.view;
    cu.cameraPosition = camera.GetTransform().Position();
    const Rect px = camera.PixelRect();
    cu.screenParams = {px.width, px.height, px.width > 0 ? 1.0f / px.width : 0.0f,
                       px.height > 0 ? 1.0f / px.height : 0.0f};
    if (Light* light = Light::Main(); light && light->IsActiveAndEnabled()) {
        cu.lightDirection = -light->GetTransform().Forward();
        cu.lightColor = Rgb(light->GetColor(), light->Intensity());
    }
    cu.ambientSky = Rgb(RenderSettings::ambient);
    cu.ambientGround = Rgb(RenderSettings::groundAmbient);
    const float t = static_cast<float>(time_);
    cu.time = {t / 20.0f, t, t * 2.0f, t * 3.0f};
    const Color fc = RenderSettings::fogColor;
    cu.fogColor = {fc.r, fc.g, fc.b, RenderSettings::fog ? 1.0f : 0.0f};
    cu.fogParams = {RenderSettings::fogStart,
                    std::max(RenderSettings::fogEnd, RenderSettings::fogStart + 1e-3f), 0, 0};
    return cu;
}

void RenderSystem::Cull(Camera& camera, CameraPass& pass) {
    FrustumPlanes frustum;
    frustum.FromMatrix(pass.uniforms.viewProjection);
    const uint32_t mask = camera.CullingMask();
    pass.visible.clear();
    for (Renderer* r : Renderer::All()) {
        if (!r->IsActiveAndEnabled()) continue;
        if (((mask >> (r->Owner().Layer() & 31)) & 1u) == 0) continue;
        if (!frustum.Visible(r->GetBounds())) {
            ++stats_.culled;
            continue;
        }
        pass.visible.emplace_back(r);
    }
    // Every component of a visible object hears it, and may render another camera from here (a
    // mirror); the renderer list is not walked meanwhile, and anything gone since is skipped.
    for (size_t i = 0; i < pass.visible.size(); ++i) {
        Renderer* r = pass.visible[i].Get();
        if (!r) continue;
        SceneObject& owner = r->Owner();
        for (size_t k = 0; k < owner.Components().size(); ++k) {
            Component* c = owner.Components()[k].get();
            if (c->Enabled() && !c->IsDestroyPending()) c->OnWillRenderObject();
        }
    }
}

void RenderSystem::Collect(Camera& camera, CameraPass& pass) {
    const CameraUniforms& cu = pass.uniforms;
    pass.sink.Clear();
    pass.sink.SetView({cu.cameraPosition, camera.GetTransform().Forward(), camera.Orthographic(), true});
    for (const Ref<Renderer>& ref : pass.visible) {
        Renderer* r = ref.Get();
        if (r && r->IsActiveAndEnabled()) r->CollectDraws(pass.sink);
    }
    pass.opaque.clear();
    pass.transparent.clear();
    const Vector3 eye = cu.cameraPosition;
    const Vector3 forward = camera.GetTransform().Forward();
    for (DrawItem& d : pass.sink.Items()) {
        // An index past the vertices would make the GPU read outside the buffers.
        if (!d.mesh->IndicesInRange()) {
            LogOnce(Str("Mesh.badIndex:", d.mesh->Name()), LogLevel::Error,
                    Str("Mesh '", d.mesh->Name(), "' has triangle indices past its vertices; not drawn"));
            d.mesh = nullptr;
            continue;
        }
        // Normals a deformer asked for are made here, with the draw list, on every device.
        d.mesh->UpdateNormals();
        d.queue = d.material->GetRenderQueue();
        const Vector3 pos = d.objectToWorld->GetPosition();
        // Depth along the view axis sorts consistently for orthographic and perspective cameras.
        d.distance = Vector3::Dot(pos - eye, forward);
        (d.queue < RenderQueue::FirstTransparent ? pass.opaque : pass.transparent).push_back(&d);
    }
    // Grouped by shader, material and mesh for fewer state changes and longer instanced runs, by
    // the order they were made rather than by address: coplanar faces (where two rails cross, a
    // decal on its board) show whichever is drawn first, and addresses depend on what earlier
    // scenes left in the heap. The draw's place in the list settles the last ties.
    std::sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->queue != b->queue) return a->queue < b->queue;
        const Shader* sa = a->material->GetShader().get();
        const Shader* sb = b->material->GetShader().get();
        const uint64_t oa = sa ? sa->CreationOrder() : 0;
        const uint64_t ob = sb ? sb->CreationOrder() : 0;
        if (oa != ob) return oa < ob;
        if (a->material != b->material) return a->material->CreationOrder() < b->material->CreationOrder();
        if (a->mesh != b->mesh) return a->mesh->CreationOrder() < b->mesh->CreationOrder();
        if (a->distance != b->distance) return a->distance < b->distance;
        return a < b;
    });
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const DrawItem* a, const DrawItem* b) {
                         if (a->queue != b->queue) return a->queue < b->queue;
                         if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
                         return a->distance > b->distance;
                     });
}

void RenderSystem::Draw(CameraPass& camPass) {
    std::vector<DrawItem*>& opaque = camPass.opaque;
    std::vector<const Matrix4x4*>& batch = camPass.batch;
    auto draw = [&](const DrawItem* d) {
        const Shader* s = d->material->GetShader().get();
        if (!s) return;
        for (int pass = 0; pass < s->PassCount(); ++pass) {
            if (device_->DrawMesh(*d->mesh, d->subMesh, *d->material, pass, *d->objectToWorld, d->extras)) {
                ++stats_.drawCalls;
                stats_.triangles += d->mesh->GetSubMesh(d->subMesh).indexCount / 3;
            }
        }
    };
    // Opaque runs of one mesh and material become one instanced call where the shader allows it.
    // Mirroring matrices flip the winding, so they never share a call with unmirrored ones.
    for (size_t i = 0; i < opaque.size();) {
        const DrawItem* d = opaque[i];
        const Shader* s = d->material->GetShader().get();
        size_t j = i + 1;
        if (s && s->SupportsInstancing() && !d->extras) {
            const bool mirrored = Mirrored(*d->objectToWorld);
            while (j < opaque.size() && opaque[j]->mesh == d->mesh && opaque[j]->subMesh == d->subMesh &&
                   opaque[j]->material == d->material && !opaque[j]->extras &&
                   Mirrored(*opaque[j]->objectToWorld) == mirrored) {
                ++j;
            }
        }
        if (j - i < 2) {
            draw(d);
            ++i;
            continue;
        }
        batch.clear();
        for (size_t k = i; k < j; ++k) batch.push_back(opaque[k]->objectToWorld);
        for (int pass = 0; pass < s->PassCount(); ++pass) {
            if (device_->DrawMeshInstanced(*d->mesh, d->subMesh, *d->material, pass, batch)) {
                ++stats_.drawCalls;
                stats_.triangles += static_cast<int64_t>(d->mesh->GetSubMesh(d->subMesh).indexCount / 3) *
                                    static_cast<int64_t>(batch.size());
            } else {
                for (size_t k = i; k < j; ++k) {
                    const DrawItem* e = opaque[k];
                    if (device_->DrawMesh(*e->mesh, e->subMesh, *e->material, pass, *e->objectToWorld,
                                          nullptr)) {
                        ++stats_.drawCalls;
                        stats_.triangles += e->mesh->GetSubMesh(e->subMesh).indexCount / 3;
                    }
                }
            }
        }
        i = j;
    }
    for (const DrawItem* d : camPass.transparent) draw(d);
}

void RenderSystem::RenderShadows(Camera& camera, CameraUniforms& cu, DrawSink& casters) {
    cu.shadowParams = {};
    Light* light = Light::Main();
    if (!light || !light->IsActiveAndEnabled() || !light->Shadows() || light->ShadowStrength() <= 0.0f)
        return;
    // Every opaque caster on the camera's layers, seen or not: an unseen one can shade what is seen.
    casters.Clear();
    const uint32_t mask = camera.CullingMask();
    for (Renderer* r : Renderer::All()) {
        if (!r->IsActiveAndEnabled() || !r->CastShadows()) continue;
        if (((mask >> (r->Owner().Layer() & 31)) & 1u) == 0) continue;
        r->CollectDraws(casters);
    }
    std::erase_if(casters.Items(), [](const DrawItem& d) {
        return !d.mesh->IndicesInRange() || d.material->GetRenderQueue() >= RenderQueue::FirstTransparent ||
               !d.material->GetShader();
    });
    if (casters.Items().empty()) return;

    // Light space: the light's rotation, looking along its rays.
    const Matrix4x4 lightToWorld =
        Matrix4x4::TRS(Vector3::zero(), light->GetTransform().Rotation(), Vector3::one());
    const Matrix4x4 worldToLight = lightToWorld.Inverse();
    Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
    for (const DrawItem& d : casters.Items()) {
        const Bounds b = TransformBounds(d.mesh->GetBounds(), *d.objectToWorld);
        const Bounds l = TransformBounds(b, worldToLight);
        lo = Vector3::Min(lo, l.Min());
        hi = Vector3::Max(hi, l.Max());
    }
    // What the camera sees up to the shadow distance bounds the map sideways and in depth, so that
    // a far-away caster does not spread the map thin.
    Vector3 vlo = Vector3::positiveInfinity(), vhi = Vector3::negativeInfinity();
    const float farD = std::min(camera.FarClipPlane(), RenderSettings::shadowDistance);
    for (float z : {camera.NearClipPlane(), farD}) {
        for (float x : {0.0f, 1.0f}) {
            for (float y : {0.0f, 1.0f}) {
                const Vector3 p = worldToLight.MultiplyPoint3x4(camera.ViewportToWorldPoint({x, y, z}));
                vlo = Vector3::Min(vlo, p);
                vhi = Vector3::Max(vhi, p);
            }
        }
    }
    lo.x = std::max(lo.x, vlo.x);
    lo.y = std::max(lo.y, vlo.y);
    hi.x = std::min(hi.x, vhi.x);
    hi.y = std::min(hi.y, vhi.y);
    hi.z = std::max(hi.z, vhi.z);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const float margin = 0.05f * std::max(hi.x - lo.x, hi.y - lo.y);
    const Matrix4x4 proj = Matrix4x4::Ortho(lo.x - margin, hi.x + margin, lo.y - margin, hi.y + margin,
                                            lo.z - 1.0f, hi.z + 1.0f);
    const Matrix4x4 lightViewProj = proj * worldToLight;
    // The map is fitted to what the camera sees, so more texels a side than the screen has pixels
    // (rounded up to a power of two) buy little but memory.
    const int screenSide = std::max({Screen::Width(), Screen::Height(), 256});
    const int size = std::clamp(std::min(RenderSettings::shadowMapSize,
                                         static_cast<int>(std::bit_ceil(static_cast<unsigned>(screenSide)))),
                                256, 4096);
    if (!device_->BeginShadowPass(size, lightViewProj)) return;
    for (const DrawItem& d : casters.Items()) {
        device_->DrawShadowCaster(*d.mesh, d.subMesh, *d.objectToWorld);
        ++stats_.drawCalls;
        stats_.triangles += d.mesh->GetSubMesh(d.subMesh).indexCount / 3;
    }
    device_->EndShadowPass();
    const Matrix4x4 toTexture =
        Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    cu.worldToShadow = toTexture * lightViewProj;
    cu.shadowParams = {light->ShadowStrength(), 0.0015f, 1.0f / static_cast<float>(size), 0.0f};
}

void RenderSystem::Blit(const Texture* source, RenderTexture* destination, const Material* material,
                        int pass) {
    // Made on the first Blit and shared by all later ones.
    static const std::shared_ptr<Material> copy = Material::Create("Blit/Copy");
    if (!material) material = copy.get();
    const RenderTexture* previous = currentTarget_;
    UseTarget(destination);
    const int w = destination ? destination->Width() : Screen::Width();
    const int h = destination ? destination->Height() : Screen::Height();
    device_->SetViewport(0, 0, w, h);
    const Shader* s = material->GetShader().get();
    if (s) {
        // With three passes, -1 runs 0 to 2 and 1 runs only 1; 5 gives first 5 and last 2, so
        // nothing is drawn.
        const int first = pass < 0 ? 0 : pass;
        const int last = pass < 0 ? s->PassCount() - 1 : std::min(pass, s->PassCount() - 1);
        for (int p = first; p <= last; ++p) {
            if (device_->DrawFullTarget(*material, p, source)) {
                ++stats_.blits;
                ++stats_.drawCalls;
                ++stats_.triangles;
            }
        }
    }
    UseTarget(previous);
}

int RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
    // Tokens start at 1 and are not reused, so an old token cannot remove a newer pass. A pass
    // added while overlays are being drawn first shows in the next frame.
    overlays_.push_back({order, nextOverlayToken_, std::move(pass)});
    return nextOverlayToken_++;
}

void RenderSystem::RemoveOverlayPass(int token) {
    std::erase_if(overlays_, [token](const Overlay& o) { return o.token == token; });
}

bool RenderSystem::Screenshot(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!presentedOnce_ && screenDrawn_) {
        error = "no frame has been presented yet";
        return false;
    }
    EnsureScreenDrawn();
    if (!device_->CaptureFrame(rgba, w, h, error)) return false;
    return WritePng(path, rgba, w, h, error);
}

bool RenderSystem::ReadActiveTarget(int x, int y, int width, int height, std::vector<Color>& out) {
    if (!RenderTexture::Active()) EnsureScreenDrawn();
    const RenderTexture* previous = currentTarget_;
    UseTarget(RenderTexture::Active().get());
    const bool ok = device_->ReadPixels(x, y, width, height, out);
    UseTarget(previous);
    return ok;
}

}  // namespace tb
