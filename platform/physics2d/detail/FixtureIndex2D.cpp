/*
 * Keeps a binary tree of fixture boxes in step with a Box2D world so that queries can skip whole
 * groups of fixtures. Update picks the cheapest sufficient work: a rebuild when fixtures came or
 * went or many refits have passed, a refit when bodies only moved, otherwise nothing. Leaves and
 * nodes lie in flat arrays and refer to each other by index.
 */
#include "platform/physics2d/detail/FixtureIndex2D.h"

#include <algorithm>

namespace tb::detail {

namespace {

b2AABB BoxOf(const b2Fixture* f, int32 child) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
    return box;
}

}  // namespace

void FixtureIndex2D::Update(b2World& world) {
    // Structure is tested first because a refit reads the stored fixture pointers, which may no
    // longer exist. Refits keep the old grouping, so boxes grow as bodies scatter; after 60 of
    // them the next Update builds afresh.
    if (structureDirty_ || refits_ >= RefitsPerRebuild) {
        Rebuild(world);
    } else if (moved_) {
        Refit();
    }
    moved_ = false;
}

void FixtureIndex2D::Rebuild(b2World& world) {
    leaves_.clear();
    nodes_.clear();
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) leaves_.push_back({f, i, BoxOf(f, i)});
        }
    }
    if (!leaves_.empty()) Build(0, static_cast<int32>(leaves_.size()));
    structureDirty_ = false;
    refits_ = 0;
}

// Splits at the median of the longer side of the centres' box, which keeps the tree balanced
// (depth about log2 of the leaves) and the boxes tight enough for scenes of scattered objects.
int32 FixtureIndex2D::Build(int32 begin, int32 end) {
    // The slot is taken before the children are built, so a parent precedes them, as Refit needs.
    // It is filled by index because the recursion may reallocate the array.
    const auto index = static_cast<int32>(nodes_.size());
    nodes_.push_back({});
    b2AABB box = leaves_[static_cast<size_t>(begin)].box;
    b2Vec2 lo = box.GetCenter(), hi = lo;
    for (int32 i = begin; i < end; ++i) {
        const b2AABB& b = leaves_[static_cast<size_t>(i)].box;
        box.Combine(b);
        lo = b2Min(lo, b.GetCenter());
        hi = b2Max(hi, b.GetCenter());
    }
    if (end - begin <= LeafSize) {
        nodes_[static_cast<size_t>(index)] = {box, begin, end - begin, -1};
        return index;
    }
    const bool alongX = hi.x - lo.x >= hi.y - lo.y;
    // Halving by count ends even when all centres coincide. Ten leaves become 5 and 5, then each 5
    // becomes 2 and 3, which fit in leaf nodes.
    const int32 middle = begin + (end - begin) / 2;
    std::nth_element(leaves_.begin() + begin, leaves_.begin() + middle, leaves_.begin() + end,
                     [alongX](const Leaf& a, const Leaf& b) {
                         return alongX ? a.box.GetCenter().x < b.box.GetCenter().x
                                       : a.box.GetCenter().y < b.box.GetCenter().y;
                     });
    const int32 left = Build(begin, middle);
    const int32 right = Build(middle, end);
    nodes_[static_cast<size_t>(index)] = {box, left, 0, right};
    return index;
}

void FixtureIndex2D::Refit() {
    for (Leaf& leaf : leaves_) leaf.box = BoxOf(leaf.fixture, leaf.child);
    // Children always come after their parent, so a backwards pass sees children first.
    for (size_t n = nodes_.size(); n-- > 0;) {
        Node& node = nodes_[n];
        if (node.count > 0) {
            node.box = leaves_[static_cast<size_t>(node.first)].box;
            for (int32 i = node.first + 1; i < node.first + node.count; ++i)
                node.box.Combine(leaves_[static_cast<size_t>(i)].box);
        } else {
            node.box.Combine(nodes_[static_cast<size_t>(node.first)].box,
                             nodes_[static_cast<size_t>(node.right)].box);
        }
    }
    ++refits_;
}

// Returns how far along the ray it enters the box, 0 if it starts inside, or -1 if it misses
// within reach. From the origin along (1, 0), a box with x from 2 to 5 and y from -1 to 1 gives 2;
// with reach 1 it gives -1.
float FixtureIndex2D::Enter(const b2AABB& box, const b2Vec2& origin, const b2Vec2& inverse,
                            float reach) const {
    float enter = 0.0f, exit = reach;
    for (int axis = 0; axis < 2; ++axis) {
        const float o = axis ? origin.y : origin.x;
        const float lo = axis ? box.lowerBound.y : box.lowerBound.x;
        const float hi = axis ? box.upperBound.y : box.upperBound.x;
        const float inv = axis ? inverse.y : inverse.x;
        // A ray along the slab meets it everywhere or nowhere (its edges included).
        if (inv == 0.0f) {
            if (o < lo || o > hi) return -1.0f;
            continue;
        }
        float t0 = (lo - o) * inv, t1 = (hi - o) * inv;
        // A ray running towards negative coordinates meets the upper side first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    // The ray is in the box only where both axes' spans overlap. A box behind the origin has a
    // negative exit and so misses.
    return enter <= exit ? enter : -1.0f;
}

}  // namespace tb::detail
