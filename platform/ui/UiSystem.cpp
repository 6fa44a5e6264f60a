/*
 * Connects canvases to input, automation and drawing through one shared list, snapshots_.
 * ProcessInput rebuilds that list with layout and then routes pointers by raycasting into it; the
 * overlay pass rebuilds it again just before drawing. Snapshots hold raw pointers to canvases and
 * graphics, so snapshotsValid_ is dropped whenever objects may have died, and readers rebuild when
 * they find it false. The hooks set in the constructor and HookRenderer capture this, so Shutdown
 * has to remove them before the system is destroyed.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderer.h"

namespace tb {

UiSystem& UiSystem::Install(Engine& engine) {
    // Looking first matters because a second system would replace the input and click hooks of the
    // first.
    if (UiSystem* existing = Find(engine)) return *existing;
    return engine.AddSubsystem(std::make_unique<UiSystem>(engine));
}

UiSystem* UiSystem::Find(Engine& engine) {
    return engine.GetSubsystem<UiSystem>();
}

UiSystem::UiSystem(Engine& engine) : engine_(engine), renderer_(std::make_unique<UiRenderer>()) {
    engine_.Input().SetOverUiQuery([this](int pointerId) { return IsPointerOverUi(pointerId); });
    engine_.Automator().SetClickHandler(
        [this](std::string_view path, std::string& error) { return ClickPath(path, error); });
    hookedUp_ = true;
    HookRenderer();
}

// A token of 0 means no pass is registered. The constructor tries once and ProcessInput tries
// again each frame, so a render system created after the UI is still picked up, and the early
// return prevents a second registration.
void UiSystem::HookRenderer() {
    if (overlayToken_ != 0) return;
    if (RenderSystem* rs = RenderSystem::Current()) {
        overlayToken_ = rs->AddOverlayPass(100, [this](DrawList2D& list) { DrawOverlay(list); });
    }
}

void UiSystem::DrawOverlay(DrawList2D& list) {
    // Always from live objects: destroys have run since input was routed.
    Rebuild(true);
    renderer_->Draw(snapshots_, list);
}

// The engine destroys its automation host before its subsystems, so the hooks come off in
// Shutdown, which every engine teardown runs first.
UiSystem::~UiSystem() = default;

// The flag and the token are reset as their hooks come off, so a second call does not remove them
// twice.
void UiSystem::Shutdown(Engine&) {
    if (hookedUp_) {
        engine_.Input().SetOverUiQuery(nullptr);
        engine_.Automator().SetClickHandler(nullptr);
        hookedUp_ = false;
    }
    if (overlayToken_ != 0) {
        // With no current render system there is nothing to unregister from, but the token is
        // cleared all the same.
        if (RenderSystem* rs = RenderSystem::Current()) rs->RemoveOverlayPass(overlayToken_);
        overlayToken_ = 0;
    }
    router_.CancelAll();
    snapshots_.clear();
    snapshotsValid_ = false;
}

void UiSystem::SceneUnloading(Scene&) {
    // The scene's objects are about to go: nothing may keep pointing at them.
    router_.CancelAll();
    // Clearing the flag as well makes a raycast during the unload collect afresh instead of
    // finding an empty list.
    snapshots_.clear();
    snapshotsValid_ = false;
}

// The steps per canvas depend on each other: the canvas takes the screen size before its items are
// collected, layout works on what was collected, and masks come last so that they match the final
// rectangles. Without layout, the rectangles are used as they stand.
void UiSystem::Rebuild(bool withLayout) {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    // Resizing instead of clearing keeps the existing snapshot objects for reuse; Collect then
    // refills each one.
    snapshots_.resize(canvases.size());
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas& c = *canvases[i];
        if (withLayout) c.FitToScreen(Screen::Width(), Screen::Height());
        CanvasSnapshot& snap = snapshots_[i];
        snap.Collect(c);
        if (withLayout && (!snap.groups.empty() || !snap.fitters.empty())) {
            snap.RunLayout();
        }
        snap.ComputeMasks();
    }
    snapshotsValid_ = true;
}

void UiSystem::UpdateLayout() {
    Rebuild(true);
}

// The reference is to the live member, so its contents change with the next rebuild and are
// emptied on a scene unload or Shutdown.
const std::vector<CanvasSnapshot>& UiSystem::Snapshots() {
    if (!snapshotsValid_) Rebuild(true);
    return snapshots_;
}

SceneObject* UiSystem::Raycast(Vector2 p, Canvas** canvasOut) {
    // A query outside the usual flow only needs live objects, so it does not move any rectangle as
    // a side effect.
    if (!snapshotsValid_) Rebuild(false);
    // Both lists are in draw order, so walking them backwards meets the top-most graphic first and
    // the first hit wins.
    for (auto s = snapshots_.rbegin(); s != snapshots_.rend(); ++s) {
        for (auto it = s->items.rbegin(); it != s->items.rend(); ++it) {
            const CanvasSnapshot::Item& item = *it;
            Graphic* g = item.graphic;
            if (!item.blocksRaycasts || !g->RaycastTarget()) continue;
            const RectTransform* rt = g->Rect();
            if (!rt || !rt->ContainsWorldPoint(p) || !s->InsideMasks(item, p)) continue;
            // The graphic has the last word, in its own coordinates; a refusal lets the search go
            // on to what lies beneath.
            if (!g->HitTestLocal(rt->WorldToLocal(p))) continue;
            if (canvasOut) *canvasOut = s->canvas;
            return &g->Owner();
        }
    }
    if (canvasOut) *canvasOut = nullptr;
    return nullptr;
}

// A negative id means the mouse, or the primary pointer while touches exist. The answer comes from
// a new raycast at the current position, not from the router's state, and a finger id that is not
// listed counts as not over the UI.
bool UiSystem::IsPointerOverUi(int pointerId) {
    const InputSystem& input = engine_.Input();
    Vector2 p;
    if (pointerId < 0) {
        const Vector3 pp = input.TouchCount() > 0 ? input.PointerPosition() : input.MousePosition();
        p = Vector2(pp.x, pp.y);
    } else {
        bool found = false;
        for (const Touch& t : input.Touches()) {
            if (t.fingerId == pointerId) {
                p = t.position;
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return Raycast(p) != nullptr;
}

void UiSystem::RouteInput() {
    const InputSystem& input = engine_.Input();
    // Adapts Raycast's raw canvas pointer to the Ref the router expects.
    const auto raycast = [this](Vector2 p, Ref<Canvas>& canvasOut) {
        Canvas* c = nullptr;
        SceneObject* hit = Raycast(p, &c);
        canvasOut = c;
        return hit;
    };
    const Vector2 wheel = input.MouseScrollDelta();
    const auto& touches = input.Touches();
    if (!touches.empty()) {
        // Pointer -1 is the mouse. If it was being tracked when a finger appeared, it is cancelled
        // so that the same press is not followed twice.
        if (router_.IsTracked(-1)) router_.Cancel(-1);
        for (const Touch& t : touches) {
            PointerRouter::Frame f;
            f.position = t.position;
            f.pressed = t.phase == TouchPhase::Began;
            f.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            // A lifted finger has no position afterwards, so its release frame is also its last,
            // unlike the mouse, which stays on screen.
            f.leaves = f.released;
            router_.Process(t.fingerId, f, raycast);
        }
        // The wheel still works while fingers are down. This frame carries no press or release,
        // and it leaves at once so that -1 does not linger beside the touches.
        if (!(wheel == Vector2::zero())) {
            const Vector3 mp = input.MousePosition();
            PointerRouter::Frame f;
            f.position = Vector2(mp.x, mp.y);
            f.scroll = wheel;
            f.leaves = true;
            router_.Process(-1, f, raycast);
        }
        return;
    }
    const Vector3 mp = input.MousePosition();
    PointerRouter::Frame f;
    f.position = Vector2(mp.x, mp.y);
    f.pressed = input.GetMouseButtonDown(0);
    f.released = input.GetMouseButtonUp(0);
    f.scroll = wheel;
    router_.Process(-1, f, raycast);
}

// Layout runs before routing so that pointers are tested against this frame's rectangles.
void UiSystem::ProcessInput(Engine&) {
    HookRenderer();
    Rebuild(true);
    RouteInput();
}

void UiSystem::Render(Engine&) {
    // Destroys ran since input; the next reader rebuilds from live objects.
    snapshotsValid_ = false;
}

namespace {
// Matches the first name against scene roots and leaves the rest to Transform::Find:
// "Canvas/StartView/ButtonPlay" looks for a root "Canvas", then "StartView/ButtonPlay" below it.
// When a root matches but the rest is not found, the search continues, so several roots may share
// a name.
SceneObject* FindByPath(Engine& engine, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Scene* s : engine.Scenes().LoadedScenes()) {
        for (SceneObject* root : s->RootObjects()) {
            if (root->Name() != head || root->IsDestroyPending()) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->Owner();
        }
    }
    return nullptr;
}
}  // namespace

// Goes straight to the component without a raycast, so what is drawn over the button plays no part
// here. On failure, error names the path for a missing object or Button; otherwise Button::Click
// decides the result and fills in error.
bool UiSystem::ClickPath(std::string_view path, std::string& error) {
    SceneObject* o = FindByPath(engine_, path);
    if (!o) {
        error = "no object '" + std::string(path) + "'";
        return false;
    }
    Button* b = o->GetComponent<Button>();
    if (!b) {
        error = "object '" + std::string(path) + "' has no Button";
        return false;
    }
    return b->Click(&error);
}

}  // namespace tb
