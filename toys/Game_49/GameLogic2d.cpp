/*
 * Runs the table's rules: Start puts a ball and a star into play, Update turns touches into a left
 * and a right flag, and FixedUpdate drives the flippers from those flags. The flags carry input
 * from the frame rate to the physics rate, so a press holds for as many steps as fall between two
 * frames.
 */
#include "toys/Game_49/GameLogic2d.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "toys/Game_49/BallGenerator2d.h"
#include "toys/Game_49/Flipper2d.h"
#include "toys/Game_49/StarGenerator2d.h"

namespace Game_49 {

void GameLogic2d::Awake() {
    Instance.Set(this);
    screenHalfWidth = static_cast<float>(tb::Screen::Width()) * 0.5f;
}

void GameLogic2d::OnDestroy() {
    Instance.Clear(this);
}

void GameLogic2d::Start() {
    // The banner is asked for by the toy's chassis, at the same first frame.
    GameStart();
}

void GameLogic2d::GameStart() {
    currentScore = 0;
    // The generators register themselves in Awake, so this has to wait for Start.
    BallGenerator2d::Instance.If([](BallGenerator2d& g) { g.SpawnBall(); });
    StarGenerator2d::Instance.If([](StarGenerator2d& g) { g.SpawnStar(); });
    state = STATE::Game;
}

void GameLogic2d::SetScoreNumber(int value) {
    _scoreNumber = value;
    if (tb::Text* label = _scoreUI.Get()) label->SetText(std::to_string(value));
}

void GameLogic2d::AddScore(int points) {
    // The score grows without bound as the table never ends; it stops at the top rather than
    // wrapping round to a negative number.
    const long long sum = static_cast<long long>(_scoreNumber) + points;
    // Summed in a wider type, so the clamp sees the true total: 2147483640 plus 100 ends at
    // 2147483647.
    SetScoreNumber(static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void GameLogic2d::Update() {
    if (state == STATE::Game) HandlePlayerInput();
}

void GameLogic2d::FixedUpdate() {
    HandleFlippers();
}

// Both flags are rebuilt from the current touches each time, so a side is let go as soon as no
// finger holds it. Two fingers can hold both sides.
void GameLogic2d::HandlePlayerInput() {
    isLeftScreenPressed = false;
    isRightScreenPressed = false;
    for (const tb::Touch& touch : tb::Input::Touches()) {
        const auto held = std::find(overUi_.begin(), overUi_.end(), touch.fingerId);
        const bool lifted = touch.phase == tb::TouchPhase::Ended || touch.phase == tb::TouchPhase::Canceled;
        if (lifted) {
            // Forgotten on lifting, as a later touch may come with the same finger id.
            if (held != overUi_.end()) overUi_.erase(held);
            continue;
        }
        // Only the start of a touch is tested against the UI. A finger that lands on a button
        // never flips, even after sliding off it, while one that lands on the table keeps its
        // flipper when it slides over a button.
        if (touch.phase == tb::TouchPhase::Began && tb::Input::IsPointerOverUI(touch.fingerId)) {
            if (held == overUi_.end()) overUi_.push_back(touch.fingerId);
            continue;
        }
        if (held != overUi_.end()) continue;
        // With a half width of 540, x 539 is left, 541 is right and exactly 540 is neither.
        if (touch.position.x < screenHalfWidth) isLeftScreenPressed = true;
        if (touch.position.x > screenHalfWidth) isRightScreenPressed = true;
    }
}

void GameLogic2d::HandleFlippers() {
    const auto move = [](Flipper2d* flipper, bool up) {
        if (!flipper) return;
        if (up) {
            flipper->FlipUp();
        } else {
            flipper->FlipDown();
        }
    };
    // A side that is not pressed is actively pushed down on every step, which also rearms its
    // sound.
    move(flipperLeft.Get(), isLeftScreenPressed);
    move(flipperRight.Get(), isRightScreenPressed);
}

void GameLogic2d::DumpFields(nlohmann::json& out) const {
    out["state"] = static_cast<int>(state);
    out["ScoreNumber"] = _scoreNumber;
    out["isLeftScreenPressed"] = isLeftScreenPressed;
    out["isRightScreenPressed"] = isRightScreenPressed;
}

}  // namespace Game_49
