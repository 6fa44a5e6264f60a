#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/PairMatcher.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class Camera;
class Text;
class Transform;
}  // namespace tb

namespace Game_38 {

class Card;

// Face-down cards at shuffled places; taps turn them two at a time. A pair stays up and counts,
// two that differ turn back, and after every sixth pair the cards are laid out face down again
// at new places. While a card turns, taps are ignored.
class CardController : public tb::Component {
public:
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr int kPairsPerDeal = 6;

    // Set in the scene.
    std::vector<tb::Ref<Card>> cards;
    std::vector<tb::Ref<tb::Transform>> points;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::Text> numberText;

    bool isChange = false;
    tb::Ref<Card> nowCardCheck;
    int number = 0;

    // Lays every card face down at a place drawn from the points, each place used once.
    void OnReset();

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    int IndexOf(const Card* card) const;
    void Turn(Card& card, bool faceUp, std::function<void()> done);
    void SecondTurned(tb::Ref<Card> first, tb::Ref<Card> second, bool match);
    void ShowNumber();

    toykit::ScenePress press_;
    toykit::PairMatcher<int> matcher_;
};

}  // namespace Game_38
