#pragma once

namespace tb {
class Scene;
}

namespace GameAdd_Memory {

// The layer the tap ray checks: the cards.
constexpr int kCardLayer = 8;
// Column and row spacing on the table.
constexpr float kRangeX = 1.75f;
constexpr float kRangeY = 1.32f;

struct MemoryOptions {
    // Copies of each face, and how many faces are dealt (at most nine).
    int copies = 2;
    int faces = 9;
};

// Eighteen cards on green baize seen from above ("MemoryTable" carries the controller; the cards
// are "Cards/Card_<symbol>", two of each).
void BuildTable(const MemoryOptions& options);
void BuildScene(tb::Scene& scene);

}  // namespace GameAdd_Memory
