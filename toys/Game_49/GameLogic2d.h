#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class Text;
}

namespace Game_49 {

class Flipper2d;

enum class STATE { Menu = 0, Game = 1, GameOver = 2 };

// The table's rules: the score, and which half of the screen holds a finger, which raises that
// side's flipper at every physics step. The table never ends: only Game is ever entered.
class GameLogic2d : public tb::Component {
public:
    static inline toykit::ClassInstance<GameLogic2d> Instance;

    // Set in the scene.
    tb::Ref<tb::Text> _scoreUI;
    tb::Ref<Flipper2d> flipperLeft, flipperRight;

    STATE state = STATE::Menu;
    bool isLeftScreenPressed = false;
    bool isRightScreenPressed = false;
    // Half the screen's width in pixels, taken when the table is made.
    float screenHalfWidth = 0;
    int currentScore = 0;

    int ScoreNumber() const { return _scoreNumber; }
    // Also writes the score's decimal text to the label.
    void SetScoreNumber(int value);
    void AddScore(int points);

    void GameStart();
    void HandleFlippers();
    void HandlePlayerInput();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    int _scoreNumber = 0;
    // Fingers that came down on the play overlay or another control: they raise nothing until
    // they are lifted.
    std::vector<int> overUi_;
};

}  // namespace Game_49
