/*
 * Shared fixture and helpers for UI tests: they build rectangles, images and canvases, feed input
 * and step an engine by hand. UiTest installs the UI in its constructor, so a derived SetUp can
 * already create canvases. The mouse helpers queue input and then run a frame, because the UI sees
 * fed events when a frame runs.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace tb::testing {

// The size is added to the span between the anchors. With equal anchors it is the plain size; with
// anchors {0, 0} and {1, 1} an empty size fills the parent. Position places the pivot relative to
// the anchors.
inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 position, Vector2 size,
                               Vector2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = SceneObject::CreateWith<RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(&o->GetTransform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// A centred rectangle with an Image on it.
inline Image* MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rt->Owner().AddComponent<Image>();
}

// A headless engine with the UI installed and a screen of the given size.
class UiTest : public ::testing::Test {
protected:
    explicit UiTest(int width = 1080, int height = 1920) : engine(Options(width, height)) {
        ui = &UiSystem::Install(engine);
    }

    // Static because the constructor calls it to initialize engine, before the fixture's members
    // exist.
    static EngineOptions Options(int width, int height) {
        EngineOptions o;
        o.screenWidth = width;
        o.screenHeight = height;
        return o;
    }

    // At the default 1080 x 1920 screen one canvas unit is one pixel, so tests can use layout
    // sizes directly as screen offsets.
    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        SceneObject* o = SceneObject::CreateWith<RectTransform>(name);
        o->AddComponent<CanvasScaler>();
        Canvas* c = o->AddComponent<Canvas>();
        c->SetSortOrder(sortOrder);
        return c;
    }

    // The screen-pixel centre of a rectangle.
    static Vector2 Centre(const RectTransform& rt) { return rt.WorldRect().Center(); }

    // Lays out at once, without running a frame.
    void Resize(int width, int height) {
        Screen::SetSize(width, height);
        ui->UpdateLayout();
    }

    void Frames(int n = 1) { engine.RunFrames(n); }
    // Mouse steps, one frame each, as the automation driver feeds them.
    void MouseDown(Vector2 p) {
        engine.Input().FeedMouseMove(p);
        engine.Input().FeedMouseButton(0, true, p);
        Frames();
    }
    void MouseMove(Vector2 p) {
        engine.Input().FeedMouseMove(p);
        Frames();
    }
    void MouseUp(Vector2 p) {
        engine.Input().FeedMouseMove(p);
        engine.Input().FeedMouseButton(0, false, p);
        Frames();
    }
    void Tap(Vector2 p) {
        MouseDown(p);
        MouseUp(p);
    }
    // Down, then `steps` moves to `to`, then up, one frame each.
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true) {
        MouseDown(from);
        // Starting at 1 and ending at steps makes the last move land on the target: 700 to 1100 in
        // 8 steps gives 750, 800 and so on up to 1100. The cast avoids integer division, which
        // would hold the pointer at the start until the last step.
        for (int i = 1; i <= steps; ++i) MouseMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        // With release false the button stays down, so the caller can inspect the drag and must
        // call MouseUp itself.
        if (release) MouseUp(to);
    }

    Engine engine;
    UiSystem* ui = nullptr;
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.width, expected.width, eps);
    EXPECT_NEAR(actual.height, expected.height, eps);
}

}  // namespace tb::testing
