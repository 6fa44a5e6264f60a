#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace tb::detail {

// A bounding-volume tree over every fixture of a world, for queries. Box2D's own tree holds
// boxes fattened by 10 cm and is walked in no particular order; this one holds exact boxes, is
// built in one go and walked nearest box first, which makes ray casts into cluttered scenes
// several times cheaper. Moving bodies only refit it; fixtures coming or going rebuild it.
class FixtureIndex2D {
public:
    // A fixture was made or destroyed somewhere.
    void StructureChanged() { structureDirty_ = true; }
    // Bodies moved (a step ran, or something was placed).
    void Moved() { moved_ = true; }
    // Brings the tree up to date with the world before a query.
    void Update(b2World& world);
    bool Empty() const { return nodes_.empty(); }
    // The box around everything (valid when not empty).
    const b2AABB& Bounds() const { return nodes_.front().box; }

    // Calls visit(fixture, child, reach) for the fixtures whose boxes the ray meets within reach,
    // nearest box first; visit returns the new reach (lower it to clip the ray, keep it to go on).
    template <class Visit>
    void Ray(const b2Vec2& origin, const b2Vec2& direction, float reach, Visit&& visit);
    // Calls visit(fixture, child) for the fixtures whose boxes overlap `box` until it returns false.
    template <class Visit>
    void Overlapping(const b2AABB& box, Visit&& visit) const;

private:
    struct Leaf {
        b2Fixture* fixture;
        int32 child;
        b2AABB box;
    };
    struct Node {
        b2AABB box;
        int32 first;  // leaf nodes: the first of their leaves; inner nodes: the left child
        int32 count;  // leaves under a leaf node; 0 for inner nodes
        int32 right;  // inner nodes: the right child
    };

    static constexpr int LeafSize = 4;
    static constexpr int RefitsPerRebuild = 60;

    void Rebuild(b2World& world);
    void Refit();
    int32 Build(int32 begin, int32 end);
    float Enter(const b2AABB& box, const b2Vec2& origin, const b2Vec2& inverse, float reach) const;

    std::vector<Leaf> leaves_;
    std::vector<Node> nodes_;
    std::vector<std::pair<int32, float>> stack_;
    int refits_ = 0;
    bool structureDirty_ = true;
    bool moved_ = true;
};

template <class Visit>
void FixtureIndex2D::Ray(const b2Vec2& origin, const b2Vec2& direction, float reach, Visit&& visit) {
    if (nodes_.empty()) return;
    // A zero inverse marks an axis the ray runs along.
    const b2Vec2 inverse(direction.x != 0.0f ? 1.0f / direction.x : 0.0f,
                         direction.y != 0.0f ? 1.0f / direction.y : 0.0f);
    stack_.clear();
    if (const float t = Enter(nodes_[0].box, origin, inverse, reach); t >= 0.0f) stack_.push_back({0, t});
    while (!stack_.empty()) {
        const auto [index, enter] = stack_.back();
        stack_.pop_back();
        if (enter > reach) continue;
        const Node& node = nodes_[static_cast<size_t>(index)];
        if (node.count > 0) {
            for (int32 i = node.first; i < node.first + node.count; ++i) {
                const Leaf& leaf = leaves_[static_cast<size_t>(i)];
                if (Enter(leaf.box, origin, inverse, reach) >= 0.0f)
                    reach = visit(leaf.fixture, leaf.child, reach);
            }
            continue;
        }
        const float tl = Enter(nodes_[static_cast<size_t>(node.first)].box, origin, inverse, reach);
        const float tr = Enter(nodes_[static_cast<size_t>(node.right)].box, origin, inverse, reach);
        // The farther child goes on the stack first, so the nearer one is opened next.
        if (tl >= 0.0f && tr >= 0.0f) {
            if (tl <= tr) {
                stack_.push_back({node.right, tr});
                stack_.push_back({node.first, tl});
            } else {
                stack_.push_back({node.first, tl});
                stack_.push_back({node.right, tr});
            }
        } else if (tl >= 0.0f) {
            stack_.push_back({node.first, tl});
        } else if (tr >= 0.0f) {
            stack_.push_back({node.right, tr});
        }
    }
}

template <class Visit>
void FixtureIndex2D::Overlapping(const b2AABB& box, Visit&& visit) const {
    if (nodes_.empty()) return;
    int32 stack[64];
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--depth])];
        if (!b2TestOverlap(node.box, box)) continue;
        if (node.count > 0) {
            for (int32 i = node.first; i < node.first + node.count; ++i) {
                const Leaf& leaf = leaves_[static_cast<size_t>(i)];
                if (b2TestOverlap(leaf.box, box) && !visit(leaf.fixture, leaf.child)) return;
            }
            continue;
        }
        if (depth + 2 > 64) continue;  // deeper than any tree Build makes
        stack[depth++] = node.right;
        stack[depth++] = node.first;
    }
}

}  // namespace tb::detail
