#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/Game_PopItDice/BoardObjectData.h"
#include "toys/Game_PopItDice/GameType.h"

namespace tb {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace tb

namespace Game_PopItDice {

class BoardScriptObject;

// The duel's screens, which fade into one another: the mode panel (step through the boards,
// start a game for two or against the computer), the play panel (a progress bar per player and
// the pops left in the turn) and the end panel (win or lose, home or replay).
//
// Layout it relies on: _hudPlay's child 0 is the Computer layout and child 1 the Dual layout;
// in each, child 0 belongs to player 1 and child 1 to player 2, each with a direct child
// "HealthFill" carrying the bar. _hudEnd's child 0 is the win screen, child 1 the lose screen.
class PopItChessHud : public tb::Component {
public:
    static constexpr const char* kHealthFill = "HealthFill";

    float timeSwitchHud = 0.25f;
    // Set in the scene.
    tb::Ref<tb::CanvasGroup> _hudGameMode;
    tb::Ref<tb::CanvasGroup> _hudPlay;
    tb::Ref<tb::CanvasGroup> _hudEnd;
    tb::Ref<tb::Button> btn_Dual;
    tb::Ref<tb::Button> btn_Computer;
    tb::Ref<tb::Button> btnNext;
    tb::Ref<tb::Button> btnPrevious;
    tb::Ref<tb::Button> btn_backPlay;
    tb::Ref<tb::Text> txt_NumberDice;
    tb::Ref<tb::Image> _iconGamePlay;
    tb::Ref<tb::Button> btn_HomeWin;
    tb::Ref<tb::Button> btn_HomeLose;
    tb::Ref<tb::Button> btn_ReplayWin;
    tb::Ref<tb::Button> btn_ReplayLose;
    // Optional, set in the scene: the selected board's name, and the end screens' headlines.
    tb::Ref<tb::Text> txt_BoardName;
    tb::Ref<tb::Text> txt_Win;
    tb::Ref<tb::Text> txt_Lose;

    // Found at each game start.
    tb::Ref<tb::Image> _fill_health_Player1;
    tb::Ref<tb::Image> _fill_health_Player2;

    BoardObjectData _boardData;
    tb::Ref<BoardScriptObject> datas;
    int currentNumber = 0;
    GameType typeCurrentPlay = GameType::Dual;
    tb::RoutineHandle _routineUpdateDiceNumber;

    void OnEnable() override;
    void OnDisable() override;

    // Loads the catalogue, wires the buttons and subscribes to the rules' events; once.
    void OnInit();
    void OnPlay(GameType gameType);
    void OnShow_Hud_GameMode(const BoardObjectData& data);
    void OnHide_Hud_GameMode();
    void OnShow_Hud_End(bool isWin);
    void OnHide_HudEnd(std::function<void()> callBack);
    void OnHealth_Player1_Change(float value);
    void OnHealth_Player2_Change(float value);
    void OnCompleteGame(const std::string& label, bool win);
    void OnRoleComplete(int number);

    // The board after `currentNumber` + step, wrapping round at either end.
    void StepBoard(int step);
    static int WrapIndex(int index, int count);
    // The end screen's headline for a game won by `label` ("player 1", "player 2").
    static std::string Headline(const std::string& label, bool win, GameType gameType);

    bool Initialised() const { return initialised_; }

    void DumpFields(nlohmann::json& out) const override;

private:
    void WireButtons();
    void Subscribe();
    void Unsubscribe();
    void ShowModePanel();
    void HidePlayPanel();
    void StopDiceNumber(bool hide);
    tb::Routine UpdateDiceNumber();

    bool initialised_ = false;
};

}  // namespace Game_PopItDice
