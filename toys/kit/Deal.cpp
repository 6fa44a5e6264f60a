/*
 * Shuffles by index: Order makes a permutation from the game's random stream, and Faces lays out
 * its cards in runs, then rearranges them by such an order.
 */
#include "toys/kit/Deal.h"

#include <numeric>

#include "platform/base/Random.h"

namespace toykit::Deal {

std::vector<int> Order(int count) {
    // Returning first keeps a negative count from becoming a huge size_t.
    if (count <= 0) return {};
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    for (int i = count - 1; i > 0; --i) {
        // Range(int) excludes its upper end: i + 1, so a card may stay where it is.
        const int j = tb::Random::Range(0, i + 1);
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
    return order;
}

std::vector<int> Faces(int kinds, int copies) {
    std::vector<int> faces;
    if (kinds <= 0 || copies <= 0) return faces;
    faces.reserve(static_cast<size_t>(kinds) * static_cast<size_t>(copies));
    // 3 kinds of 2 copies start as 0, 0, 1, 1, 2, 2.
    for (int k = 0; k < kinds; ++k) faces.insert(faces.end(), static_cast<size_t>(copies), k);
    Shuffle(faces);
    return faces;
}

}  // namespace toykit::Deal
