#pragma once

namespace tb {
class Scene;
}

namespace Game_38 {

// The layer the cards are on.
constexpr int kCardLayer = 8;

struct PairsOptions {
    // Places on the table; fewer than the twelve cards leaves the rest where they were made.
    int places = 12;
};

// Twelve cards, six pairs, face down on green felt seen from above ("CardTable" carries the
// controller; the cards are "Cards/Card_<k>", the places "Places/Place_<k>"). The pair count is
// "ToyCanvas/Count".
void BuildTable(const PairsOptions& options);
void BuildScene(tb::Scene& scene);

}  // namespace Game_38
