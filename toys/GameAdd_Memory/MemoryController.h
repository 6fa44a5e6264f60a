#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Transform;
}  // namespace tb

namespace GameAdd_Memory {

class Card;

// The memory table: cards dealt face down into three columns, turned two at a time by taps. A
// pair stays up; two that differ turn back. A cleared table gathers into a stack and is dealt
// again in a new order. No score, no timer.
class MemoryController : public tb::Component {
public:
    static inline toykit::ClassInstance<MemoryController> instance;
    static MemoryController* Instance() { return instance.Get(); }

    // Set in the scene.
    float _rangeX = 1.0f;
    float _rangeY = 1.0f;
    int _numberCard = 2;
    tb::Ref<tb::Transform> _parentCard;
    std::vector<tb::Prefab> _templates;
    float _rangeRaycastCheck = 10.0f;
    int _layerRaycastCheck = 0;
    tb::Ref<tb::AudioSource> _audioSource;
    std::shared_ptr<tb::AudioClip> _clipComplete;
    std::shared_ptr<tb::AudioClip> _clipFlipTrueCard;
    std::shared_ptr<tb::AudioClip> _clipFlipDefaultCard;
    std::shared_ptr<tb::AudioClip> _clipFlipHideCard;
    // The main camera when not set.
    tb::Ref<tb::Camera> _mainCamera;

    // A stacked card lies this much above the one under it.
    static constexpr float kStackStep = 0.0275f;
    static constexpr float kDealWait = 1.0f;

    void PlayAudioFlipFail();
    // The end of every card's turn.
    void OnCompleteShowCard();

    bool IsGamePlay() const { return _isGamePlay; }
    bool IsGameComplete() const { return _isComplete; }
    // Every card, in creation order; the grid's slots, in deal order.
    std::vector<Card*> Cards() const;
    const std::vector<tb::Vector3>& Slots() const { return _cardPosition; }
    // Games completed since the toy opened.
    int GamesCompleted() const { return gamesCompleted_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void BuildGrid();
    void CreateCards();
    void Play(const std::shared_ptr<tb::AudioClip>& clip);
    bool AnyCardTurning() const;
    tb::Routine DealRoutine();
    tb::Routine NewGameRoutine();

    bool _isGamePlay = false;
    bool _isComplete = false;
    tb::Ref<tb::Transform> _previousCard;
    std::vector<tb::Ref<Card>> _cards;
    std::vector<tb::Vector3> _cardPosition;
    int gamesCompleted_ = 0;
};

}  // namespace GameAdd_Memory
