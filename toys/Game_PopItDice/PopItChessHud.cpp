/*
 * Switches between three canvas-group panels (mode choice, play and end) as buttons are pressed
 * and as the rules raise events. OnInit loads the catalogue, wires the buttons and subscribes;
 * OnPlay then hands the chosen board to the controller, whose health, throw and completion events
 * come back to the handlers here. Fades outlast the call that starts them, so their callbacks hold
 * Refs and look the panel up again at the end. The board index and the board data describe the
 * same choice and have to change together.
 */
#include "toys/Game_PopItDice/PopItChessHud.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "toys/Game_PopItDice/BoardScriptObject.h"
#include "toys/Game_PopItDice/DiceController.h"
#include "toys/Game_PopItDice/PopItDiceController.h"
#include "toys/kit/Weak.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_PopItDice {

namespace {

// Fades `group` to `alpha`, replacing any fade still running on it, so a quick back-and-forth
// never lets an old fade's end deactivate a panel that is being shown again.
void FadeGroup(tb::CanvasGroup& group, float alpha, float seconds, std::function<void()> done = {}) {
    // The fade is keyed on the group, so scale tweens on transforms are untouched. A replaced
    // fade's done is dropped with it, so a caller that depends on done must not let another fade
    // start on the same group first.
    tb::Tweens::Kill(&group);
    tb::TweenHandle fade = tb::Tweens::Fade(group, alpha, seconds);
    if (done) fade.OnComplete(std::move(done));
}

// Child order is the contract here: child 0 of a layout is the first player's card, child 1 the
// second's. A null result is allowed, since the code that uses the fills tests them first.
tb::Image* HealthFill(tb::Transform* layout, int player) {
    if (!layout || layout->ChildCount() <= player) return nullptr;
    tb::Transform* fill = layout->GetChild(player)->Find(PopItChessHud::kHealthFill);
    return fill ? fill->Owner().GetComponent<tb::Image>() : nullptr;
}

}  // namespace

int PopItChessHud::WrapIndex(int index, int count) {
    if (count <= 0) return 0;
    // The remainder takes the sign of the dividend in C++, hence the second step: for index -1 and
    // count 5, -1 % 5 is -1, plus 5 is 4, and 4 % 5 stays 4. Index 5 gives 0 + 5, which wraps to
    // 0.
    return ((index % count) + count) % count;
}

std::string PopItChessHud::Headline(const std::string& label, bool win, GameType gameType) {
    // Against the computer only the result matters and the label is ignored; in a dual game it is
    // the reverse, so "player 1" becomes "Player 1 wins!" whatever win says.
    if (gameType == GameType::Computer) return win ? "You win!" : "The computer wins";
    if (label.empty()) return "Well played!";
    std::string name = label;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name + " wins!";
}

void PopItChessHud::OnEnable() {
    // An enable that comes before OnInit is skipped because OnInit subscribes by itself; later
    // ones restore what OnDisable removed.
    if (initialised_) Subscribe();
}

void PopItChessHud::OnDisable() {
    Unsubscribe();
    StopAllRoutines();
    // The routine has just been stopped, so its handle is emptied too, or StopDiceNumber would try
    // to stop it again.
    _routineUpdateDiceNumber = {};
}

void PopItChessHud::OnInit() {
    if (initialised_) return;
    initialised_ = true;
    datas = BoardScriptObject::Load(&GetTransform());
    const BoardScriptObject* catalogue = datas.Get();
    if (catalogue && !catalogue->datas.empty()) {
        // Wrapped before use, so a starting number beyond the end of the catalogue still picks an
        // existing board.
        currentNumber = WrapIndex(currentNumber, static_cast<int>(catalogue->datas.size()));
        _boardData = catalogue->datas[static_cast<size_t>(currentNumber)];
    } else {
        // Nothing to play: the mode buttons stay visible but do nothing, and say why once.
        tb::LogError("Game_PopItDice: the board catalogue is empty; the mode buttons are switched off");
        for (const tb::Ref<tb::Button>& b : {btn_Dual, btn_Computer, btnNext, btnPrevious}) {
            if (tb::Button* button = b.Get()) button->SetInteractable(false);
        }
    }
    WireButtons();
    Subscribe();
    OnShow_Hud_GameMode(_boardData);
}

void PopItChessHud::WireButtons() {
    auto wire = [this](const tb::Ref<tb::Button>& button, auto fn) {
        toykit::ToyUi::OnClick(button.Get(), this, std::move(fn));
    };
    wire(btn_backPlay, [](PopItChessHud& hud) {
        hud.ShowModePanel();
        hud.HidePlayPanel();
        hud.StopDiceNumber(true);
        if (PopItDiceController* controller = PopItDiceController::Instance()) controller->OnEnd();
    });
    wire(btn_Dual, [](PopItChessHud& hud) {
        hud.OnHide_Hud_GameMode();
        // Stored before OnPlay, which does not store it itself: the end headline and the replay
        // buttons read the mode from this field.
        hud.typeCurrentPlay = GameType::Dual;
        hud.OnPlay(GameType::Dual);
    });
    wire(btn_Computer, [](PopItChessHud& hud) {
        hud.OnHide_Hud_GameMode();
        hud.typeCurrentPlay = GameType::Computer;
        hud.OnPlay(GameType::Computer);
    });
    wire(btnNext, [](PopItChessHud& hud) { hud.StepBoard(1); });
    wire(btnPrevious, [](PopItChessHud& hud) { hud.StepBoard(-1); });
    auto home = [](PopItChessHud& hud) {
        hud.ShowModePanel();
        // No callback: going home only needs the end panel gone, while the mode panel fades in at
        // the same time.
        hud.OnHide_HudEnd(nullptr);
        if (PopItDiceController* controller = PopItDiceController::Instance()) controller->OnEnd();
    };
    wire(btn_HomeWin, home);
    wire(btn_HomeLose, home);
    auto replay = [](PopItChessHud& hud) {
        // The new game starts from the end of the fade, once the end panel is inactive, with the
        // board and mode of the last game.
        hud.OnHide_HudEnd(toykit::Weak(&hud, [](PopItChessHud& h) { h.OnPlay(h.typeCurrentPlay); }));
    };
    wire(btn_ReplayWin, replay);
    wire(btn_ReplayLose, replay);
}

void PopItChessHud::Subscribe() {
    // Once each, however often the HUD is set up or games are started: the handler count stays put.
    PopItDiceController::OnHealth_Player1_Change.AddOnce(this, &PopItChessHud::OnHealth_Player1_Change);
    PopItDiceController::OnHealth_Player2_Change.AddOnce(this, &PopItChessHud::OnHealth_Player2_Change);
    PopItDiceController::OnCompleteGame.AddOnce(this, &PopItChessHud::OnCompleteGame);
    DiceController::OnRoleComplete.AddOnce(this, &PopItChessHud::OnRoleComplete);
}

// Has to mirror Subscribe entry for entry. The events are static and outlive this HUD, so a
// handler left behind could be called on an object that is gone.
void PopItChessHud::Unsubscribe() {
    PopItDiceController::OnHealth_Player1_Change.Remove(this, &PopItChessHud::OnHealth_Player1_Change);
    PopItDiceController::OnHealth_Player2_Change.Remove(this, &PopItChessHud::OnHealth_Player2_Change);
    PopItDiceController::OnCompleteGame.Remove(this, &PopItChessHud::OnCompleteGame);
    DiceController::OnRoleComplete.Remove(this, &PopItChessHud::OnRoleComplete);
}

void PopItChessHud::StepBoard(int step) {
    const BoardScriptObject* catalogue = datas.Get();
    if (!catalogue || catalogue->datas.empty()) return;
    // With three boards and currentNumber 0, Previous asks for -1 and lands on 2; Next from 2
    // returns to 0.
    currentNumber = WrapIndex(currentNumber + step, static_cast<int>(catalogue->datas.size()));
    _boardData = catalogue->datas[static_cast<size_t>(currentNumber)];
    OnShow_Hud_GameMode(_boardData);
}

void PopItChessHud::ShowModePanel() {
    OnShow_Hud_GameMode(_boardData);
    tb::CanvasGroup* mode = _hudGameMode.Get();
    if (!mode) return;
    // Activated before the fade so that the fade can be seen; input is accepted only from the
    // fade's end, and not at all from this call if a later fade replaces it.
    mode->Owner().SetActive(true);
    tb::Ref<tb::CanvasGroup> group(mode);
    FadeGroup(*mode, 1.0f, timeSwitchHud, [group] {
        if (tb::CanvasGroup* g = group.Get()) g->SetInteractable(true);
    });
}

void PopItChessHud::HidePlayPanel() {
    tb::CanvasGroup* play = _hudPlay.Get();
    if (!play) return;
    tb::Ref<tb::CanvasGroup> group(play);
    FadeGroup(*play, 0.0f, timeSwitchHud, [group] {
        if (tb::CanvasGroup* g = group.Get()) g->Owner().SetActive(false);
    });
}

void PopItChessHud::OnShow_Hud_GameMode(const BoardObjectData& data) {
    _boardData = data;
    if (tb::Image* icon = _iconGamePlay.Get()) {
        icon->SetSprite(data._spriteIcon);
        // Without a picture an image is a plain block of colour: show nothing instead.
        icon->SetEnabled(data._spriteIcon != nullptr);
    }
    if (tb::Text* name = txt_BoardName.Get()) name->SetText(data._name);
}

void PopItChessHud::OnHide_Hud_GameMode() {
    tb::CanvasGroup* mode = _hudGameMode.Get();
    if (!mode) return;
    // Input goes off at once, not at the end of the fade, so a second press cannot start another
    // game while the panel is still visible.
    mode->SetInteractable(false);
    tb::Ref<tb::CanvasGroup> group(mode);
    FadeGroup(*mode, 0.0f, timeSwitchHud, [group] {
        if (tb::CanvasGroup* g = group.Get()) g->Owner().SetActive(false);
    });
}

void PopItChessHud::OnPlay(GameType gameType) {
    StopDiceNumber(false);
    if (tb::Text* text = txt_NumberDice.Get()) {
        // A scale tween left from the previous game would otherwise overwrite the zero set next.
        tb::Tweens::Kill(&text->GetTransform());
        text->GetTransform().SetLocalScale(tb::Vector3::zero());
    }
    tb::CanvasGroup* play = _hudPlay.Get();
    if (play) play->Owner().SetActive(true);
    if (tb::CanvasGroup* mode = _hudGameMode.Get()) {
        tb::Ref<tb::CanvasGroup> group(mode);
        FadeGroup(*mode, 0.0f, timeSwitchHud, [group] {
            if (tb::CanvasGroup* g = group.Get()) g->Owner().SetActive(false);
        });
    }
    const int layout = gameType == GameType::Computer ? 0 : 1;
    tb::Transform* layoutRoot = nullptr;
    if (play) {
        tb::Ref<tb::CanvasGroup> group(play);
        FadeGroup(*play, 1.0f, timeSwitchHud, [group] {
            if (tb::CanvasGroup* g = group.Get()) g->SetInteractable(true);
        });
        tb::Transform& root = play->GetTransform();
        // Only the first two children are alternative layouts, Computer at 0 and Dual at 1; later
        // children are shared by both modes and keep their state.
        for (int i = 0; i < 2 && i < root.ChildCount(); ++i) root.GetChild(i)->Owner().SetActive(i == layout);
        if (layout < root.ChildCount()) layoutRoot = root.GetChild(layout);
    }
    // The bars are looked up again and emptied before the controller starts, so health events
    // raised by the new game reach the layout now on screen.
    _fill_health_Player1 = HealthFill(layoutRoot, 0);
    _fill_health_Player2 = HealthFill(layoutRoot, 1);
    if (tb::Image* fill = _fill_health_Player1.Get()) fill->SetFillAmount(0.0f);
    if (tb::Image* fill = _fill_health_Player2.Get()) fill->SetFillAmount(0.0f);
    if (PopItDiceController* controller = PopItDiceController::Instance())
        controller->OnPlay(_boardData, gameType);
}

void PopItChessHud::OnShow_Hud_End(bool isWin) {
    tb::CanvasGroup* end = _hudEnd.Get();
    tb::CanvasGroup* play = _hudPlay.Get();
    if (!end || !play) return;
    StopDiceNumber(true);
    tb::Transform& screens = end->GetTransform();
    // Both results are hidden first, or the previous game's could show while the panel fades in.
    for (int i = 0; i < 2 && i < screens.ChildCount(); ++i) screens.GetChild(i)->Owner().SetActive(false);
    tb::Ref<tb::CanvasGroup> endGroup(end);
    tb::Ref<tb::CanvasGroup> playGroup(play);
    const float seconds = timeSwitchHud;
    // The two fades run one after the other, so the result appears after twice timeSwitchHud: at
    // 0.5 s each, that would be 1 s. The duration is captured by value, so the nested callbacks
    // need no pointer to the HUD.
    FadeGroup(*play, 0.0f, seconds, [endGroup, playGroup, seconds, isWin] {
        tb::CanvasGroup* e = endGroup.Get();
        if (!e) return;
        e->Owner().SetActive(true);
        FadeGroup(*e, 1.0f, seconds, [endGroup, isWin] {
            tb::CanvasGroup* shown = endGroup.Get();
            if (!shown) return;
            shown->SetInteractable(true);
            // Only now, once the panel is in, does the result appear.
            tb::Transform& shownScreens = shown->GetTransform();
            const int index = isWin ? 0 : 1;
            if (index < shownScreens.ChildCount()) shownScreens.GetChild(index)->Owner().SetActive(true);
        });
        if (tb::CanvasGroup* p = playGroup.Get()) p->Owner().SetActive(false);
    });
}

void PopItChessHud::OnHide_HudEnd(std::function<void()> callBack) {
    tb::CanvasGroup* end = _hudEnd.Get();
    if (!end) {
        // Without an end panel there is no fade to wait for, so the callback runs straight away
        // and a replay still starts.
        if (callBack) callBack();
        return;
    }
    // Stops a second press during the fade, which would start a new one and lose this callback.
    end->SetInteractable(false);
    tb::Ref<tb::CanvasGroup> group(end);
    FadeGroup(*end, 0.0f, timeSwitchHud, [group, callBack = std::move(callBack)] {
        if (tb::CanvasGroup* g = group.Get()) g->Owner().SetActive(false);
        if (callBack) callBack();
    });
}

void PopItChessHud::OnHealth_Player1_Change(float value) {
    if (tb::Image* fill = _fill_health_Player1.Get()) fill->SetFillAmount(value);
}

void PopItChessHud::OnHealth_Player2_Change(float value) {
    if (tb::Image* fill = _fill_health_Player2.Get()) fill->SetFillAmount(value);
}

void PopItChessHud::OnCompleteGame(const std::string& label, bool win) {
    const std::string headline = Headline(label, win, typeCurrentPlay);
    // Only the screen about to be shown gets the text, and it gets it before the fades begin.
    if (tb::Text* text = (win ? txt_Win : txt_Lose).Get()) text->SetText(headline);
    OnShow_Hud_End(win);
}

void PopItChessHud::OnRoleComplete(int number) {
    tb::Text* text = txt_NumberDice.Get();
    if (!text) return;
    text->SetText(std::to_string(number));
    tb::Tweens::Kill(&text->GetTransform());
    tb::Tweens::Scale(text->GetTransform(), 1.0f, timeSwitchHud);
    // Ends the counter of an earlier throw so that one routine at most writes the text; false,
    // because the number is just scaling up.
    StopDiceNumber(false);
    _routineUpdateDiceNumber = StartRoutine(UpdateDiceNumber());
}

tb::Routine PopItChessHud::UpdateDiceNumber() {
    // Read from the next frame on: the rules take the sum from the same event as this display,
    // and which of the two hears it first must not matter.
    while (true) {
        co_await tb::NextFrame();
        tb::Text* text = txt_NumberDice.Get();
        if (!text) co_return;
        const PopItDiceController* controller = PopItDiceController::Instance();
        // A missing controller counts as nothing left, which ends the loop. After a throw of 7 the
        // text follows the controller's count down frame by frame and shrinks away at 0.
        const int left = controller ? controller->m_NumberDice : 0;
        text->SetText(std::to_string(left));
        if (left <= 0) break;
    }
    // Cleared from inside, so StopDiceNumber does not later try to stop a routine that has
    // finished.
    _routineUpdateDiceNumber = {};
    if (tb::Text* text = txt_NumberDice.Get()) tb::Tweens::Scale(text->GetTransform(), 0.0f, timeSwitchHud);
}

void PopItChessHud::StopDiceNumber(bool hide) {
    // A game that ends or is left mid-turn never brings the count to zero: stop it here instead.
    if (_routineUpdateDiceNumber) StopRoutine(_routineUpdateDiceNumber);
    _routineUpdateDiceNumber = {};
    tb::Text* text = txt_NumberDice.Get();
    // With hide false the text keeps its scale, because OnPlay and OnRoleComplete set it
    // themselves.
    if (hide && text) {
        tb::Tweens::Kill(&text->GetTransform());
        tb::Tweens::Scale(text->GetTransform(), 0.0f, timeSwitchHud);
    }
}

void PopItChessHud::DumpFields(nlohmann::json& out) const {
    out["currentNumber"] = currentNumber;
    out["typeCurrentPlay"] = static_cast<int>(typeCurrentPlay);
    out["board"] = _boardData._name;
}

}  // namespace Game_PopItDice
