/*
 * Runs the duel as a state machine that Update steps once a frame while isPlaying is set. OnRole
 * waits for a throw, OnRoling waits for the dice to raise OnRoleComplete, OnPop spends the number
 * thrown, and OnComplete hands the turn over. OnPlay must have set up a board before any of this
 * moves. Each pop lowers m_NumberDice and starts a routine that shifts _UpLook, the point the
 * board is kept facing. A game ends either through OnEnd, when it is abandoned, or through the
 * OnCompleteGame event; both drop the board and the dice subscription.
 */
#include "toys/Game_PopItDice/PopItDiceController.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RaycastHit.h"
#include "toys/Game_PopItDice/BoardChess.h"
#include "toys/Game_PopItDice/BubbleChess.h"
#include "toys/Game_PopItDice/DiceController.h"
#include "toys/Game_PopItDice/PopItChessHud.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_PopItDice {

toykit::ClassEvent<float> PopItDiceController::OnHealth_Player1_Change;
toykit::ClassEvent<float> PopItDiceController::OnHealth_Player2_Change;
toykit::ClassEvent<const std::string&, bool> PopItDiceController::OnCompleteGame;

void PopItDiceController::Awake() {
    if (instance_ && instance_.Get() != this) {
        // The flag keeps OnEnable and Start from subscribing a duplicate, should they still run
        // before the component is gone.
        duplicate_ = true;
        tb::LogWarning("Game_PopItDice: a second PopItDiceController on ", Owner().Path(), " removes itself");
        tb::Destroy(this);
        return;
    }
    instance_.Set(this);
}

void PopItDiceController::OnEnable() {
    // Back from a deactivation: the handlers were removed with it, and a game may be under way.
    if (!started_ || duplicate_) return;
    OnCompleteGame.AddOnce(this, &PopItDiceController::OnCompleteGameFunc);
    // A board is the sign that a game is under way; without one, OnPlay makes this subscription
    // itself when the next game starts.
    if (_currentBoard) DiceController::OnRoleComplete.AddOnce(this, &PopItDiceController::OnRoleComplete);
}

void PopItDiceController::Start() {
    if (duplicate_) return;
    // From here on OnEnable may subscribe. On the very first activation it does nothing, because
    // the HUD has to subscribe first.
    started_ = true;
    // The HUD subscribes first, so its end screen is set up before the board goes.
    if (PopItChessHud* hud = _popItChessHud.Get()) hud->OnInit();
    OnCompleteGame.AddOnce(this, &PopItDiceController::OnCompleteGameFunc);
}

void PopItDiceController::OnDisable() {
    // Class-wide events outlive the scene; nothing of this visit may stay subscribed to them.
    OnCompleteGame.Remove(this, &PopItDiceController::OnCompleteGameFunc);
    DiceController::OnRoleComplete.Remove(this, &PopItDiceController::OnRoleComplete);
}

void PopItDiceController::Update() {
    if (!isPlaying) return;
    OnUpdate();
}

void PopItDiceController::OnUpdate() {
    // One state is handled per frame, and a change made here is acted on in the next. When the
    // last pop brings m_NumberDice to 0, the next frame's PopStep only sets OnComplete, and
    // EndTurn runs the frame after that.
    switch (_currentStatePlayer) {
        case PlayerState::OnComplete:
            EndTurn();
            break;
        case PlayerState::OnPop:
            PopStep();
            break;
        case PlayerState::OnRole:
            ThrowStep();
            break;
        case PlayerState::OnRoling:
            break;
    }
    FaceUpLook();
}

void PopItDiceController::ThrowStep() {
    if (IsComputerTurn()) {
        // The state changes before the dice are told to roll, so it cannot overwrite the OnPop
        // that OnRoleComplete sets when the result arrives.
        _currentStatePlayer = PlayerState::OnRoling;
        Throw(_point_player2.Get());
        // The computer's throw is the whole step: a tap in this frame must not throw again.
        return;
    }
    const float now = tb::Time::time();
    if (tb::Input::PointerDown()) {
        m_InputTime = now;
        // A tap on a button (the back button, the overlay's switches) is not a throw.
        pressForThrow_ = !tb::Input::IsPointerOverUI();
    } else if (tb::Input::PointerUp() && pressForThrow_ && now - m_InputTime < m_TimeShowArrow) {
        pressForThrow_ = false;
        _currentStatePlayer = PlayerState::OnRoling;
        Throw(CurrentPoint());
    }
}

void PopItDiceController::Throw(const tb::Transform* from) {
    DiceController* dice = _diceController.Get();
    if (!dice || !from) {
        tb::LogError("Game_PopItDice: no dice or throw point in the scene");
        return;
    }
    // The vector is not normalised, so it carries the distance to the board's middle as well as
    // the direction.
    dice->OnRole(_pointMiddleDice - from->Position());
}

void PopItDiceController::PopStep() {
    if (IsComputerTurn()) {
        // With isPlaying off, Update stops coming here, so OnPlayAI is asked once per turn and not
        // once per frame. The callback sets OnComplete before turning play back on, and the next
        // frame goes straight to EndTurn.
        isPlaying = false;
        BoardChess* board = CurrentBoard();
        if (!board) return;
        board->OnPlayAI(m_NumberDice, toykit::Weak(this, [](PopItDiceController& controller) {
                            controller._currentStatePlayer = PlayerState::OnComplete;
                            controller.isPlaying = true;
                        }));
        // The computer pops alone: the human's steps below must not run on its turn.
        return;
    }
    // The count is not lowered in this method but in OnChangeNumberDice; here it is only checked,
    // before any input is read.
    if (m_NumberDice <= 0) {
        _currentStatePlayer = PlayerState::OnComplete;
        return;
    }
    // Testing for a held pointer, not a fresh press, lets one drag sweep across several bubbles,
    // at most one per frame.
    if (!tb::Input::PointerHeld()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::UnderPointer(_mainCamera.Get(), _range_Raycast, _layerCheck, hit)) return;
    BubbleChess* bubble = toykit::PointerPick::Component<BubbleChess>(hit);
    // Everything below depends on OnBubble returning true: otherwise the player's tally, the bar,
    // the sound and the haptic tap are all left alone.
    if (!bubble || !bubble->OnBubble(PlayerTurnText(_currentPlayerTurn))) return;
    // The float conversion avoids integer division: 3 pops on a board of 12 report 0.25. OnPlay
    // keeps the total at 1 or more, so the divisor is not zero.
    const float total = static_cast<float>(_number_Total);
    if (_currentPlayerTurn == PlayerTurn::player_1) {
        ++_number_Player1;
        OnHealth_Player1_Change.Invoke(static_cast<float>(_number_Player1) / total);
    } else {
        ++_number_Player2;
        OnHealth_Player2_Change.Invoke(static_cast<float>(_number_Player2) / total);
    }
    toykit::ToyFeedback::PlayRandomOneShot(_audioSource.Get(), _audioPop);
    toykit::ToyFeedback::HapticTap();
}

// Switches the player first, because CurrentPoint follows _currentPlayerTurn and the dice must
// wait at the new player's end. Clearing pressForThrow_ means a finger still down from popping
// cannot throw when it lifts.
void PopItDiceController::EndTurn() {
    _currentPlayerTurn = OtherPlayer(_currentPlayerTurn);
    pressForThrow_ = false;
    if (DiceController* dice = _diceController.Get()) {
        if (tb::Transform* point = CurrentPoint()) dice->OnInit(point->Position());
    }
    _currentStatePlayer = PlayerState::OnRole;
}

tb::Transform* PopItDiceController::CurrentPoint() const {
    return _currentPlayerTurn == PlayerTurn::player_1 ? _point_player1.Get() : _point_player2.Get();
}

BoardChess* PopItDiceController::CurrentBoard() const {
    tb::SceneObject* board = _currentBoard.Get();
    return board ? board->GetComponent<BoardChess>() : nullptr;
}

// Turns "Middle" so that its forward axis points at _UpLook. That axis is nearly vertical, so
// world up would be almost parallel to it and useless as a reference; -z is given instead. With
// _UpLook 6 above the middle, moving it 1.5 sideways tilts the board by atan(1.5 / 6), about 14
// degrees.
void PopItDiceController::FaceUpLook() {
    tb::Transform* middle = _middleBoard.Get();
    tb::Transform* upLook = _UpLook.Get();
    if (middle && upLook) middle->LookAt(upLook->Position(), tb::Vector3(0.0f, 0.0f, -1.0f));
}

// Clears away the previous game before checking the new data, so each early return leaves no board
// and isPlaying off. Play is switched on in the last line, once turn, counts, points and
// subscription are all in place.
void PopItDiceController::OnPlay(const BoardObjectData& data, GameType gameType) {
    if (tb::SceneObject* old = _currentBoard.Get()) tb::Destroy(old);
    _currentBoard.Reset();
    StopTilt();
    isPlaying = false;
    if (!data._templates) {
        tb::LogError("Game_PopItDice: board \"", data._name, "\" has no template; no game starts");
        return;
    }
    tb::SceneObject* boardObject = data._templates.Instantiate();
    BoardChess* board = boardObject ? boardObject->GetComponent<BoardChess>() : nullptr;
    if (!board) {
        tb::LogError("Game_PopItDice: board \"", data._name,
                     "\" has no BoardChess at its root; no game starts");
        if (boardObject) tb::Destroy(boardObject);
        return;
    }
    _currentBoard = boardObject;
    if (DiceController* dice = _diceController.Get()) {
        if (tb::Transform* point = _point_player1.Get()) dice->OnInit(point->Position());
    }
    _currentType = gameType;
    // A board that reports no bubbles counts as 1, which keeps the health fractions in PopStep
    // finite.
    _number_Total = board->numberBubbles > 0 ? board->numberBubbles : 1;
    tb::Transform& root = boardObject->GetTransform();
    tb::Transform* middle = root.Find(BoardChess::kMiddle);
    tb::Transform* middlePoint = root.Find(BoardChess::kMiddlePoint);
    if (!middle)
        tb::LogWarning("Game_PopItDice: board \"", data._name, "\" has no \"Middle\"; it will not lean");
    _middleBoard = middle;
    _pointMiddleDice = middlePoint ? middlePoint->Position() : root.Position();
    _currentPlayerTurn = PlayerTurn::player_1;
    _currentStatePlayer = PlayerState::OnRole;
    _number_Player1 = 0;
    _number_Player2 = 0;
    m_NumberDice = 0;
    pressForThrow_ = false;
    // The rest position of the lean: ChangeUpVector returns to it after each pop. A middle at
    // height 0 puts it at height 6.
    _CurrentVector = (middle ? middle->Position() : root.Position()) + tb::Vector3::up() * kUpLookHeight;
    if (tb::Transform* upLook = _UpLook.Get()) upLook->SetPosition(_CurrentVector);
    // Once per game however many games were played: a replay must not add a second handler.
    DiceController::OnRoleComplete.AddOnce(this, &PopItDiceController::OnRoleComplete);
    isPlaying = true;
}

// Drops the game without a result: no sound is played and no event is raised. StopAllRoutines ends
// the tilt too, so its handle is cleared here by hand.
void PopItDiceController::OnEnd() {
    if (tb::SceneObject* board = _currentBoard.Get()) tb::Destroy(board);
    _currentBoard.Reset();
    if (DiceController* dice = _diceController.Get()) dice->OnHide();
    DiceController::OnRoleComplete.Remove(this, &PopItDiceController::OnRoleComplete);
    isPlaying = false;
    StopAllRoutines();
    _routineChangeUpVector = {};
}

// The pop is counted first, so the turn still runs down when there is no _UpLook to move. A
// running tilt is stopped and the new one starts from wherever _UpLook is now, so quick pops do
// not make the board jump. The target keeps the present height and takes only x and z from the
// pop.
void PopItDiceController::OnChangeNumberDice(tb::Vector3 pos) {
    m_NumberDice -= 1;
    StopTilt();
    const tb::Transform* upLook = _UpLook.Get();
    if (!upLook) return;
    _routineChangeUpVector = StartRoutine(ChangeUpVector({pos.x, upLook->Position().y, pos.z}));
}

void PopItDiceController::StopTilt() {
    if (_routineChangeUpVector) StopRoutine(_routineChangeUpVector);
    _routineChangeUpVector = {};
}

tb::Routine PopItDiceController::ChangeUpVector(tb::Vector3 target) {
    // Toward the pop, then back to rest, each leg easing in by a growing share of what is left.
    for (int leg = 0; leg < 2; ++leg) {
        const tb::Vector3 to = leg == 0 ? target : _CurrentVector;
        float s = 0.0f;
        // At 60 frames a second s grows by 5 / 60, or 1/12, per frame. The first pass moves
        // nothing, the next covers 1/12 of the gap, the one after 2/12 of what remains, and so on
        // for about 0.2 s.
        while (s <= 1.0f) {
            // Looked up again on each pass, since the object may have gone while the routine was
            // waiting for a frame.
            tb::Transform* upLook = _UpLook.Get();
            if (!upLook) co_return;
            upLook->SetPosition(tb::Vector3::Lerp(upLook->Position(), to, tb::Mathf::Clamp01(s)));
            co_await tb::NextFrame();
            s += kTiltRate * tb::Time::deltaTime();
        }
    }
    // The finished routine clears its own handle, so a later StopTilt has nothing to stop.
    _routineChangeUpVector = {};
}

void PopItDiceController::OnPlaySoundDice() {
    CallLater("PlaySoundDice", kDiceSoundDelay, toykit::Weak(this, &PopItDiceController::PlaySoundDice));
}

void PopItDiceController::PlaySoundDice() {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), _audioDice);
}

// The number thrown becomes the turn's allowance: a 7 lets a human pop seven times, or is passed
// to OnPlayAI on the computer's turn.
void PopItDiceController::OnRoleComplete(int number) {
    _currentStatePlayer = PlayerState::OnPop;
    m_NumberDice = number;
}

// Does the same clearing as OnEnd but also plays the result's sound. The players' tallies keep
// their final values until the next OnPlay resets them.
void PopItDiceController::OnCompleteGameFunc(const std::string&, bool win) {
    isPlaying = false;
    // Unlike the pops, the end chimes need the settings: a toy run alone stays quiet here.
    if (toykit::ToyServices::Settings() && toykit::ToyServices::IsSoundOn()) {
        if (tb::AudioSource* source = _audioSource.Get()) {
            if (const auto& clip = win ? _audioWin : _audioLose) source->PlayOneShot(clip);
        }
    }
    if (DiceController* dice = _diceController.Get()) dice->OnHide();
    if (tb::SceneObject* board = _currentBoard.Get()) tb::Destroy(board);
    _currentBoard.Reset();
    DiceController::OnRoleComplete.Remove(this, &PopItDiceController::OnRoleComplete);
    StopTilt();
}

// The enums are written as plain integers, so reordering their enumerators changes what a dump
// means.
void PopItDiceController::DumpFields(nlohmann::json& out) const {
    out["isPlaying"] = isPlaying;
    out["_currentType"] = static_cast<int>(_currentType);
    out["_currentPlayerTurn"] = static_cast<int>(_currentPlayerTurn);
    out["_currentStatePlayer"] = static_cast<int>(_currentStatePlayer);
    out["m_NumberDice"] = m_NumberDice;
    out["_number_Player1"] = _number_Player1;
    out["_number_Player2"] = _number_Player2;
    out["_number_Total"] = _number_Total;
}

}  // namespace Game_PopItDice
