#pragma once

#include <span>
#include <utility>
#include <vector>

namespace toykit {

// Dealing for card and tile toys, from the game's one seeded stream (tb::Random), so a seeded run
// deals the same table every time.
namespace Deal {

// A uniformly random order of 0 … count − 1 (Fisher–Yates); empty for count ≤ 0.
std::vector<int> Order(int count);

// Shuffles `items` in place, every order equally likely.
template <class T>
void Shuffle(std::span<T> items) {
    const std::vector<int> order = Order(static_cast<int>(items.size()));
    std::vector<T> shuffled;
    shuffled.reserve(items.size());
    for (int i : order) shuffled.push_back(std::move(items[static_cast<size_t>(i)]));
    std::move(shuffled.begin(), shuffled.end(), items.begin());
}
template <class T>
void Shuffle(std::vector<T>& items) {
    Shuffle(std::span<T>(items));
}

// Faces for `kinds` × `copies` cards, each face `copies` times, shuffled: the face of card k is
// element k.
std::vector<int> Faces(int kinds, int copies = 2);

}  // namespace Deal

}  // namespace toykit
