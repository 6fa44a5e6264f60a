#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/Game_PopItDice/BoardObjectData.h"
#include "toys/Game_PopItDice/GameType.h"
#include "toys/Game_PopItDice/PlayerState.h"
#include "toys/Game_PopItDice/PlayerTurn.h"
#include "toys/kit/ClassEvent.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_PopItDice {

class BoardChess;
class DiceController;
class PopItChessHud;

// The rules of the duel: whose turn it is and which step of it, the throw on a short tap, the
// pops the dice allow, the board's lean toward each pop, the computer's turns and the end of the
// game. One per scene; a second one removes itself.
class PopItDiceController : public tb::Component {
public:
    // The board leans toward a pop for a fifth of a second and back: its tilt runs at this rate.
    static constexpr float kTiltRate = 5.0f;
    // How far above "Middle" the point the board faces rests.
    static constexpr float kUpLookHeight = 6.0f;
    static constexpr float kDiceSoundDelay = 0.25f;

    static toykit::ClassEvent<float> OnHealth_Player1_Change;
    static toykit::ClassEvent<float> OnHealth_Player2_Change;
    // The game ended: the label names the winner ("player 1", "player 2"); the flag is a win for
    // the player at the device (always true in Dual mode).
    static toykit::ClassEvent<const std::string&, bool> OnCompleteGame;

    static PopItDiceController* Instance() { return instance_.Get(); }

    // Set in the scene.
    tb::Ref<DiceController> _diceController;
    tb::Ref<PopItChessHud> _popItChessHud;
    tb::Ref<tb::Transform> _point_player1;
    tb::Ref<tb::Transform> _point_player2;
    float m_TimeShowArrow = 0.3f;
    float _range_Raycast = 10.0f;
    int _layerCheck = 0;
    tb::Ref<tb::Camera> _mainCamera;
    tb::Ref<tb::AudioSource> _audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> _audioPop;
    std::shared_ptr<tb::AudioClip> _audioWin;
    std::shared_ptr<tb::AudioClip> _audioLose;
    std::shared_ptr<tb::AudioClip> _audioDice;
    tb::Ref<tb::Transform> _UpLook;

    // Pops left in this turn.
    int m_NumberDice = 0;
    GameType _currentType = GameType::Dual;
    PlayerTurn _currentPlayerTurn = PlayerTurn::player_1;
    PlayerState _currentStatePlayer = PlayerState::OnRole;
    tb::Ref<tb::SceneObject> _currentBoard;
    tb::Ref<tb::Transform> _middleBoard;
    tb::Vector3 _pointMiddleDice;
    int _number_Total = 1;
    int _number_Player1 = 0;
    int _number_Player2 = 0;
    bool isPlaying = false;
    tb::Vector3 _CurrentVector;
    float m_InputTime = 0.0f;
    tb::RoutineHandle _routineChangeUpVector;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Starts a game on a fresh copy of `data`'s board (called by the HUD).
    void OnPlay(const BoardObjectData& data, GameType gameType);
    // Abandons the game (the HUD's back and home buttons).
    void OnEnd();
    // Counts a pop against the turn and leans the board toward `pos` (called by the bubbles).
    void OnChangeNumberDice(tb::Vector3 pos);
    void OnPlaySoundDice();
    void PlaySoundDice();
    void OnRoleComplete(int number);
    void OnCompleteGameFunc(const std::string& label, bool win);

    // The running game's board, or null.
    BoardChess* CurrentBoard() const;
    // The point the current player throws from.
    tb::Transform* CurrentPoint() const;
    bool IsComputerTurn() const {
        return _currentType == GameType::Computer && _currentPlayerTurn == PlayerTurn::player_2;
    }

    void DumpFields(nlohmann::json& out) const override;

private:
    void OnUpdate();
    void ThrowStep();
    void PopStep();
    void EndTurn();
    void Throw(const tb::Transform* from);
    void FaceUpLook();
    void StopTilt();
    tb::Routine ChangeUpVector(tb::Vector3 target);

    inline static toykit::ClassInstance<PopItDiceController> instance_;
    bool duplicate_ = false;
    bool started_ = false;
    // The press being watched began on the board (not on a button) during the throwing step.
    bool pressForThrow_ = false;
};

}  // namespace Game_PopItDice
