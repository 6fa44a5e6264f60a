#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

class ILayoutSource;

// A Transform that also places a rectangle inside its parent's rectangle. Units are those of the
// parent (canvas units under a canvas); the canvas maps them to screen pixels with its scale, so
// world space under a canvas is screen pixels.
//
// The anchored position, not the local position, is what a rectangle keeps: when the parent's
// rectangle changes, the local position follows on the next read. A direct SetLocalPosition is
// adopted as a move of the anchored position. Reparenting keeps the anchored position (as if
// worldPositionStays were false for x and y).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // Edges relative to the anchors: offsetMin is the lower-left corner minus the lower-left anchor.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Shortcuts: stretch over the whole parent with these insets (left, bottom, right, top).
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in local space (the pivot is the origin).
    tb::Rect Rect() const;
    // The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The bounding box of the world corners (screen pixels under a canvas).
    tb::Rect WorldRect() const;
    // Whether a world (screen) point falls inside the rectangle, rotation and scale included.
    bool ContainsWorldPoint(Vector2 point) const;
    // A world point in this rectangle's local space (z = 0 plane).
    Vector2 WorldToLocal(Vector2 point) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Collapses the anchors of one axis onto one parent edge and places the rectangle at `inset`
    // from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Recomputes the local position from the parent's rectangle if that changed. Cheap when
    // nothing changed; the UI system calls it top-down before drawing and hit testing.
    void EnsureFresh() const;
    // Bumped whenever this rectangle's size or pivot offset changes.
    uint32_t RectVersion() const {
        EnsureFresh();
        return rectVersion_;
    }

    // The parent when it is a RectTransform (cached: the cast is paid once per parent change).
    const RectTransform* ParentRectTransform() const;

    // What the UI system's walk found on this object, for the layout pass it runs right after:
    // the layout sources of the object, whether it ignores layout, and its active rectangle
    // children. Valid only while `stamp` matches the pass (see LayoutPass); otherwise layout code
    // looks at the components itself.
    struct LayoutCache {
        uint64_t stamp = 0;
        bool ignoreLayout = false;
        std::vector<const ILayoutSource*> sources;
        std::vector<RectTransform*> children;
    };
    LayoutCache& Layout() const { return layoutCache_; }

    void DumpFields(nlohmann::json& out) const override;

protected:
    void OnHierarchyChanged() override;

private:
    void Recompute() const;
    void AdoptDirectMoves() const;
    tb::Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};

    mutable tb::Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    mutable Vector2 lastWrittenLocal_{0.0f, 0.0f};
    mutable const RectTransform* seenParent_ = nullptr;
    mutable uint32_t seenParentVersion_ = 0;
    mutable uint32_t rectVersion_ = 1;
    mutable bool stale_ = true;
    mutable const Transform* castFrom_ = nullptr;
    mutable const RectTransform* castParent_ = nullptr;
    mutable LayoutCache layoutCache_;
};

}  // namespace tb
