/*
 * Runs one tin from opening to closing. `OnInit` records the pencils and their standing places,
 * colours them, and starts a routine that waits for the lid, counts down and shuffles; after that,
 * drags and drops change the order. Two orders live side by side: `listTrans` and `glides_` share
 * an index that stays with a pencil, while the child order under `_ColorPenil` changes and decides
 * whether the tin is solved. `listPosPencils` is indexed by slot, so a pencil's place in the child
 * order is also the index of the position it belongs at.
 */
#include "toys/Game_67/ColorBox.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldText.h"
#include "toys/Game_67/ColorRamp.h"
#include "toys/kit/Weak.h"

namespace Game_67 {

void ColorBox::Awake() {
    if (tb::Transform* label = GetTransform().Find("NumberText"))
        _txt_Number = label->GetComponent<tb::WorldText>();
}

// Must run before the pencils are moved, because their world positions at this moment become the
// slots. Both lists are emptied first, so a second call does not add to the old ones.
void ColorBox::OnInit(float timeAnim, std::function<void()> callback) {
    _timeAnim = timeAnim;
    listTrans.clear();
    listPosPencils.clear();
    if (tb::Transform* parent = _ColorPenil.Get()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            tb::Transform* pencil = parent->GetChild(i);
            listTrans.emplace_back(pencil);
            listPosPencils.push_back(pencil->Position());
        }
    }
    glides_.assign(listTrans.size(), {});
    // Pencil i stands in slot i at the start. Recording that keeps
    // `ApplyPositionOfPencilWithIndex` from starting a glide for a pencil that is already home.
    for (size_t i = 0; i < glides_.size(); ++i) glides_[i].slot = static_cast<int>(i);
    OnSetupColor();
    if (tb::Transform* lid = _nap.Get()) tb::Tweens::LocalRotate(*lid, {kOpenX, kLidYaw, 0.0f}, _timeAnim);
    StartRoutine(OpenRoutine(std::move(callback)));
}

// The ramp has as many steps as there are pencils. With 6 pencils and a top channel of 240, each
// step is 240 / 3 * 2 / 6 = 26.7, so the shades run from 240 down to about 107.
void ColorBox::OnSetupColor() {
    const auto shades =
        Ramp(DrawColor(), static_cast<int>(listTrans.size()), static_cast<int>(listTrans.size()));
    // Two channels level at the top: the pencils keep the colours they came with.
    if (!shades) return;
    for (size_t i = 0; i < listTrans.size(); ++i) {
        tb::Transform* pencil = listTrans[i].Get();
        auto* renderer = pencil ? pencil->GetComponent<tb::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        // The paint (body and lead) is the pencil's own material, made with it.
        if (const auto& paint = renderer->SharedMaterial()) paint->SetColor("_Color", (*shades)[i]);
    }
}

// The stages run strictly one after the other. `shuffled_` is set before the callback, so whoever
// is called can already rely on it, and it is set as well when the shuffle ends early.
tb::Routine ColorBox::OpenRoutine(std::function<void()> callback) {
    co_await tb::Seconds(_timeAnim);
    co_await CountdownRoutine();
    co_await ShuffleRoutine();
    shuffled_ = true;
    if (callback) callback();
}

// Counts 2.95 seconds, from 3.45 down to 0.5. "3" shows until 2.5, "2" until just under 1.5 and
// "1" until the end; the loop stops at 0.5, before a "0" could appear. Without a label there is no
// wait at all.
tb::Routine ColorBox::CountdownRoutine() {
    tb::WorldText* label = _txt_Number.Get();
    if (!label) co_return;
    tb::Transform& t = label->GetTransform();
    t.SetLocalScale(tb::Vector3::one());
    label->SetText("3");
    // Matches the first rounded value, so the opening "3" appears without a punch.
    std::string shown = "3";
    for (float left = kCountFrom; left > kCountEnd;) {
        // Halves to the even neighbour: 2.5 already reads 2, so each number shows about a second.
        const std::string now = std::to_string(static_cast<int>(std::nearbyint(left)));
        if (now != shown) {
            shown = now;
            label->SetText(now);
            tb::Tweens::PunchScale(t, tb::Vector3(0.25f, 0.25f, 0.25f), 0.3f, 6, 0.5f);
        }
        co_await tb::NextFrame();
        left -= tb::Time::deltaTime();
    }
    // A punch may still be running, and it would write its own scale over the zero that hides the
    // label.
    tb::Tweens::Kill(&t);
    t.SetLocalScale(tb::Vector3::zero());
}

tb::Routine ColorBox::ShuffleRoutine() {
    const int n = static_cast<int>(listTrans.size());
    if (n < 2) co_return;
    // The upper bound is exclusive: 6 to 10 swaps.
    const int steps = tb::Random::Range(6, 11);
    const float swap = _timeAnim / 3.0f;
    for (int step = 0; step < steps; ++step) {
        const int a = tb::Random::Range(0, n);
        // Draws from one value fewer and steps over `a`, so the two places always differ and each
        // other place is equally likely. With n = 6 and a = 2, draws of 0 and 1 stay, while 2, 3
        // and 4 become 3, 4 and 5.
        int b = tb::Random::Range(0, n - 1);
        if (b >= a) ++b;
        tb::Transform* parent = _ColorPenil.Get();
        // Checked again at each step, since the routine has been suspended in between and the
        // indices below hold only for n children.
        if (!parent || parent->ChildCount() != n) co_return;
        tb::Transform* pa = parent->GetChild(a);
        tb::Transform* pb = parent->GetChild(b);
        // Each aims at the other's slot, and the child order swaps once both have landed, so a
        // tin that looks sorted is sorted.
        tb::Ref<tb::Transform> ra(pa), rb(pb);
        // Counts the arrivals of this swap alone, so it must be cleared before either glide
        // starts.
        landed_ = 0;
        SendTo(IndexOf(pa), b, [this] { ++landed_; });
        SendTo(IndexOf(pb), a, [this] { ++landed_; });
        const int* landed = &landed_;
        co_await tb::Until([landed] { return *landed >= 2; });
        if (!ra || !rb) co_return;
        // Two moves make a clean swap, with the pencils in between back where they were. For A B C
        // D with a = 0 and b = 2, the first move gives C A B D and the second C B A D.
        rb->SetSiblingIndex(a);
        ra->SetSiblingIndex(b);
        ++shuffleSteps_;
        co_await tb::Seconds(swap);
    }
}

// Gives the list's size for a pencil that is not in this tin; callers must test for that before
// they use it as an index.
size_t ColorBox::IndexOf(const tb::Transform* pencil) const {
    for (size_t i = 0; i < listTrans.size(); ++i) {
        if (listTrans[i].Get() == pencil) return i;
    }
    return listTrans.size();
}

int ColorBox::PlaceOf(const tb::Transform& pencil) {
    return pencil.GetSiblingIndex();
}

// Starts a glide to a slot, replacing the pencil's earlier one so that two tweens do not pull on
// it at once. The target slot is recorded at the start of the glide, not on arrival, which is how
// later calls know where the pencil is heading. Bad indices and vanished pencils are ignored, and
// `arrived` is then not called.
void ColorBox::SendTo(size_t pencil, int slot, std::function<void()> arrived) {
    if (pencil >= listTrans.size() || slot < 0 || slot >= static_cast<int>(listPosPencils.size())) return;
    tb::Transform* t = listTrans[pencil].Get();
    if (!t) return;
    Glide& g = glides_[pencil];
    g.tween.Kill();
    g.slot = slot;
    g.tween = tb::Tweens::Move(*t, listPosPencils[static_cast<size_t>(slot)], _timeAnim / 3.0f);
    if (arrived) g.tween.OnComplete(toykit::Weak(this, [fn = std::move(arrived)](ColorBox&) { fn(); }));
}

// Only x is compared, so lifting a pencil does not change its slot. With slots at x = 0, 1 and 2,
// a pencil at 1.4 gets slot 1. A null pencil or an empty slot list also gives 0, so check for
// slots before indexing with the result.
int ColorBox::ConvertPositionToIndexOnBox(tb::Transform* pencil) const {
    if (!pencil || listPosPencils.empty()) return 0;
    const float x = pencil->Position().x;
    int best = 0;
    float bestDistance = std::fabs(listPosPencils[0].x - x);
    for (int i = 1; i < static_cast<int>(listPosPencils.size()); ++i) {
        const float d = std::fabs(listPosPencils[static_cast<size_t>(i)].x - x);
        // Strictly nearer only: halfway between two keeps the lower slot.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Cheap enough to call on each frame of a drag: it compares the child order with the slot last
// aimed at, and restarts nothing while the two agree.
void ColorBox::ApplyPositionOfPencilWithIndex(tb::Transform* pencil) {
    const size_t i = IndexOf(pencil);
    if (i >= listTrans.size()) return;
    const int slot = PlaceOf(*pencil);
    // Only a change of slot starts a new glide; the one under way keeps its course.
    if (glides_[i].slot == slot) return;
    SendTo(i, slot);
}

// The child order changes at once, but the check for a solved tin waits until the glide lands.
// Unlike `ApplyPositionOfPencilWithIndex`, this sends the pencil even to the slot it had before,
// because the finger has moved it away from there.
void ColorBox::OnDropPencil(tb::Transform* pencilDrop, std::function<void()> callback) {
    const size_t i = IndexOf(pencilDrop);
    if (i >= listTrans.size()) return;
    const int slot = ConvertPositionToIndexOnBox(pencilDrop);
    pencilDrop->SetSiblingIndex(slot);
    SendTo(i, slot, [this, fn = std::move(callback)] {
        if (fn && IsComplete()) fn();
    });
}

// Compares names with places: children named "0", "2", "1" fail at place 1. A parent with no
// children counts as complete, a missing parent does not.
bool ColorBox::IsComplete() const {
    tb::Transform* parent = _ColorPenil.Get();
    if (!parent) return false;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        if (parent->GetChild(i)->Owner().Name() != std::to_string(i)) return false;
    }
    return true;
}

bool ColorBox::TakeCompletion() {
    if (completed_) return false;
    completed_ = true;
    return true;
}

bool ColorBox::TakeReset() {
    if (resetTaken_) return false;
    resetTaken_ = true;
    return true;
}

void ColorBox::OnReset(std::function<void()> callback) {
    tb::Transform* lid = _nap.Get();
    // Without a lid there is no tween to wait for, so the callback runs before this returns and
    // the change of tins still goes on.
    if (!lid) {
        if (callback) callback();
        return;
    }
    tb::Tweens::LocalRotate(*lid, {0.0f, kLidYaw, 0.0f}, _timeAnim)
        .OnComplete(toykit::Weak(this, [fn = std::move(callback)](ColorBox&) {
            if (fn) fn();
        }));
}

void ColorBox::OnPlayEffectComplete() {
    if (tb::ParticleSystem* effect = _parEffect.Get()) {
        // Particles left from an earlier burst are removed first, so the effect starts afresh.
        effect->Clear();
        effect->Play();
    }
}

void ColorBox::DumpFields(nlohmann::json& out) const {
    out["complete"] = IsComplete();
    out["completed"] = completed_;
    out["shuffled"] = shuffled_;
    out["resetTaken"] = resetTaken_;
}

}  // namespace Game_67
