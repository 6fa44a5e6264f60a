/*
 * Follows a roll from its start to its total. ShakeDevice, or a shake seen in Update, sets
 * isRolling and shows "0"; while something stays in the trigger, OnTriggerStay keeps calling Read,
 * which waits for all dice to rest, adds up the upper faces and clears the flag. The button path
 * throws the dice through RollAll, whereas after a shake each die throws itself. A shake, unlike
 * the button, is not held back by an unread roll.
 */
#include "toys/Dice/FadeDetector.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/StringUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "toys/Dice/Dice.h"

namespace Dice {

int FadeDetector::score = 0;
std::vector<tb::Ref<tb::Collider>> FadeDetector::colOther;
bool FadeDetector::isRolling = false;
bool FadeDetector::isSelectingNumber = false;

void FadeDetector::Start() {
    // The class-wide state outlives the scene: a visit left mid-roll would otherwise keep the
    // button dead, switch on colliders of a scene that is gone and let a shake roll before a choice.
    score = 0;
    colOther.clear();
    isRolling = false;
    isSelectingNumber = false;

    // Height over width: a 3:4 portrait screen gives 1.333 and gets the tablet walls, a 9:16 one
    // gives 1.78 and gets the mobile walls. A width of 0 is treated as 1 to avoid dividing by
    // zero.
    const float ratio =
        static_cast<float>(tb::Screen::Height()) / static_cast<float>(std::max(1, tb::Screen::Width()));
    const bool tablet = ratio >= 1.33f && ratio <= 1.7f;
    if (tb::SceneObject* walls = (tablet ? ipadCol : mobileCol).Get()) walls->SetActive(true);
}

void FadeDetector::Update() {
    if (isSelectingNumber && tb::Input::Acceleration().Magnitude() >= Dice::kShakeThreshold) {
        if (tb::Text* text = ScoreText.Get()) text->SetText("0");
        isRolling = true;
    }
}

void FadeDetector::OnTriggerStay(tb::Collider&) {
    Read();
}

void FadeDetector::ClearRead() {
    score = 0;
    for (const tb::Ref<tb::Collider>& c : colOther) {
        if (tb::Collider* collider = c.Get()) collider->SetEnabled(true);
    }
}

bool FadeDetector::AllAtRest() const {
    for (const tb::Ref<Dice>& d : dice) {
        const Dice* die = d.Get();
        const tb::Rigidbody* body = die ? die->body.Get() : nullptr;
        // A missing die or body counts as still moving, so Read never gets past this check with a
        // null die. Its loop relies on that.
        if (!body || body->Velocity().SqrMagnitude() >= kRestSpeedSq) return false;
    }
    return true;
}

bool FadeDetector::Read() {
    // An empty list needs its own test, because AllAtRest is true when there is nothing to check.
    if (dice.empty() || !isRolling || !AllAtRest()) return false;
    for (const tb::Ref<Dice>& d : dice) {
        const tb::Vector3 centre = d->GetTransform().Position();
        tb::RaycastHit hit;
        // The ray starts at the die's centre and goes straight up, so it meets the face collider
        // on top, whichever way the die is turned. The mask limits it to the wanted layers.
        if (!tb::Physics::Raycast(centre, tb::Vector3::up(), hit, 1000.0f, collisionMask)) continue;
        tb::Collider* face = hit.collider.Get();
        if (!face) continue;
        const std::optional<int> value = tb::ParseInt(face->Owner().Name());
        if (!value) {
            tb::LogError("Dice: the face collider \"", face->Owner().Name(), "\" names no number");
            continue;
        }
        score += *value;
        colOther.emplace_back(face);
        face->SetEnabled(false);
    }
    if (tb::Text* text = ScoreText.Get()) text->SetText(std::to_string(score));
    // The score is added to, not replaced, so the flag must drop here, or the next trigger
    // callback could count again.
    isRolling = false;
    if (tb::SceneObject* button = btnRoll.Get()) button->SetActive(true);
    return true;
}

void FadeDetector::RollAll() {
    for (const tb::Ref<Dice>& d : dice) {
        if (Dice* die = d.Get()) die->RollDice();
    }
}

void FadeDetector::ShakeDevice() {
    if (isRolling) return;
    if (tb::Text* text = ScoreText.Get()) text->SetText("0");
    // Set before the throw; from here a second press returns early until Read has finished.
    isRolling = true;
    RollAll();
}

void FadeDetector::selecNumberDice(int number) {
    // The dice taken away leave the list too: a read or a roll must never reach a destroyed die.
    const size_t keep = number == 1 ? 2 : number == 2 ? 1 : dice.size();
    while (dice.size() > keep) {
        if (Dice* die = dice.back().Get()) tb::Destroy(&die->Owner());
        dice.pop_back();
    }
    isSelectingNumber = true;
}

void FadeDetector::DumpFields(nlohmann::json& out) const {
    out["score"] = score;
    out["isRolling"] = isRolling;
    out["isSelectingNumber"] = isSelectingNumber;
    out["dice"] = dice.size();
}

}  // namespace Dice
