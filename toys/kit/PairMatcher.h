#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <utility>

namespace toykit {

// The rules of turning cards two at a time, apart from how they look. Cards are told apart by
// an id of the toy's choosing (an index, an instance id) and match by their face.
//
// A pick is refused while two cards show (until Resolve), for the card already turned, and for a
// card that is already matched, so a fast third tap, a double tap or a tap on a face-up card never
// pairs a card with itself or breaks a pair. After a Mismatch, Resolve is when the two turn back.
template <class Face = int>
class PairMatcher {
public:
    enum class Pick { Ignored, First, Match, Mismatch };

    Pick Choose(int card, const Face& face) {
        if (locked_ || matched_.count(card) || (first_ && first_->first == card)) return Pick::Ignored;
        if (!first_) {
            first_ = std::make_pair(card, face);
            return Pick::First;
        }
        second_ = card;
        locked_ = true;
        if (first_->second == face) {
            matched_.insert(first_->first);
            matched_.insert(card);
            ++pairs_;
            return Pick::Match;
        }
        return Pick::Mismatch;
    }

    // The two cards shown have been dealt with (a pair stays up, a mismatch is face down again):
    // picks are taken again.
    void Resolve() {
        first_.reset();
        second_.reset();
        locked_ = false;
    }
    // A new deal: every card face down, nothing matched, nothing held. The pair count stays.
    void Reset() {
        Resolve();
        matched_.clear();
    }

    // Two cards show and wait for Resolve.
    bool Locked() const { return locked_; }
    // The first card of a pair, while it waits for its partner or for Resolve.
    std::optional<int> FirstCard() const { return first_ ? std::optional<int>(first_->first) : std::nullopt; }
    std::optional<int> SecondCard() const { return second_; }
    // Face up for good (matched), or turned and waiting.
    bool IsUp(int card) const {
        return matched_.count(card) || (first_ && first_->first == card) || (second_ && *second_ == card);
    }
    bool IsMatched(int card) const { return matched_.count(card) != 0; }
    size_t MatchedCount() const { return matched_.size(); }
    // Pairs found since the matcher was made.
    int Pairs() const { return pairs_; }

private:
    std::optional<std::pair<int, Face>> first_;
    std::optional<int> second_;
    std::set<int> matched_;
    bool locked_ = false;
    int pairs_ = 0;
};

}  // namespace toykit
