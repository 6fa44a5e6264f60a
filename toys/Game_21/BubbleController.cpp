/*
 * Turns the pointer into pops and the pops into charges. Update casts under the pointer and calls
 * OnEnter on the bubble it finds; when that bubble's tween ends it calls OnBubblePopped, which
 * either restores a finished sheet or, for a hidden charge, shows a pooled icon and starts
 * RunCharge. That routine waits for the icon's delay, asks Targets for a list and pops it with
 * byHand false, so a charge cannot start another. Changing sheets stops the routines and clears
 * the icons before the new bubbles are collected.
 */
#include "toys/Game_21/BubbleController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"
#include "toys/Game_21/Bubble.h"
#include "toys/Game_21/ItemBubble.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"

namespace Game_21 {

namespace {

// A ray starts 50 units before the charge and runs 200, so it covers from 50 before to 150 beyond.
// A sheet reaching further than 50 on the starting side would lose bubbles from its rows.
constexpr float kRayBack = 50.0f;
constexpr float kRayLength = 200.0f;
constexpr float kIconLift = 0.5f;
constexpr float kIconVolume = 0.35f;

const char* ChargeName(TypeBubble type) {
    switch (type) {
        case TypeBubble::dynamic:
            return "Dynamic";
        case TypeBubble::bomb:
            return "Bomb";
        case TypeBubble::mine:
            return "Mine";
        case TypeBubble::grenade:
            return "Grenade";
        case TypeBubble::normal:
            break;
    }
    return "Normal";
}

Bubble* BubbleOf(const tb::Collider* collider) {
    return collider ? collider->Owner().GetComponent<Bubble>() : nullptr;
}

}  // namespace

void BubbleController::SetNumberAll(int value) {
    numberAll = value;
    if (tb::Text* text = _txtShow.Get()) text->SetText(tb::Str(numberAll));
}

void BubbleController::Start() {
    CollectBubbles();
    SetNumberAll(numberAll);
    // The pools and their icons are made before play: a charge then finds its
    // icon waiting, and a long play holds what it held after the first minute.
    for (const TypeBubble type :
         {TypeBubble::dynamic, TypeBubble::bomb, TypeBubble::mine, TypeBubble::grenade}) {
        toykit::ObjectPool* pool = PoolFor(type);
        // A kind with no template has no pool; its charge still goes off, just without an icon.
        if (!pool) continue;
        std::vector<tb::SceneObject*> made;
        // All four are taken before any is returned. Getting and releasing in turn could hand back
        // the same icon and leave the pool with one.
        for (size_t i = 0; i < kIconsPerKind; ++i) made.push_back(pool->Get());
        for (tb::SceneObject* icon : made) pool->Release(icon);
    }
}

void BubbleController::CollectBubbles() {
    bubbles.clear();
    if (tb::SceneObject* sheet = _currentBubbles.Get()) {
        for (Bubble* b : sheet->GetComponentsInChildren<Bubble>()) bubbles.emplace_back(b);
    }
    if (bubbles.empty()) tb::LogError("Game_21: the sheet on show has no bubbles");
}

void BubbleController::Update() {
    // Only the primary pointer pops, and never one that began, or is now, over the interface.
    if (tb::Input::PointerDown()) pressOverUi_ = tb::Input::IsPointerOverUI();
    // The flag set at the press holds until the next press, so a drag that began on a button stays
    // ignored even after it has moved onto the bubbles.
    if (!tb::Input::PointerHeld() || pressOverUi_ || tb::Input::IsPointerOverUI()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::UnderPointer(mainCamera.Get(), rangeCheck, layerCheck, hit)) return;
    if (Bubble* bubble = toykit::PointerPick::Component<Bubble>(hit)) bubble->OnEnter(true);
}

void BubbleController::OnBubblePopped(Bubble& bubble, bool byHand) {
    // A bubble that no longer exists counts as popped, while one still blending does not, so the
    // restore waits for the last animation to end. An empty list never counts as finished.
    const bool all =
        !bubbles.empty() && std::all_of(bubbles.begin(), bubbles.end(),
                                        [](const tb::Ref<Bubble>& b) { return !b || b->IsDone(); });
    // The restore comes before the charge check: if the last bubble popped hides a charge, that
    // charge is dropped and a new one drawn with the rest.
    if (all) {
        OnReset();
        return;
    }
    // A bubble of a sheet that has been put away sets nothing off.
    if (!byHand || bubble._currentType == TypeBubble::normal || !bubble.Owner().ActiveInHierarchy()) return;
    // Kind and position are copied now, since the bubble may be restored and given another charge
    // before the delay ends.
    const TypeBubble type = bubble._currentType;
    const tb::Vector3 at = bubble.GetTransform().Position();
    const float delay = OnSpawnItem(bubble, type);
    // Counted up here and down at the end of RunCharge. A routine stopped halfway never counts
    // down, so whoever stops the routines must reset the count.
    ++pendingCharges_;
    StartRoutine(RunCharge(type, at, delay));
}

// Finds the pool of a kind, making it on first use under a holder that is a child of this object.
// The enum's value is the index into _prefItems, and `normal` or a value out of range gives null.
toykit::ObjectPool* BubbleController::PoolFor(TypeBubble type) {
    const auto k = static_cast<size_t>(type);
    if (k >= _prefItems.size() || type == TypeBubble::normal) return nullptr;
    if (toykit::ObjectPool* pool = _prefItems[k].Get()) return pool;
    const tb::Prefab* prefab = type == TypeBubble::dynamic ? &_PrefDynamic
                               : type == TypeBubble::bomb  ? &_PrefBomb
                               : type == TypeBubble::mine  ? &_PrefMine
                                                           : &_PrefGrenade;
    if (!*prefab) {
        // The kind is part of the key, so each missing template is reported once and not at every
        // charge.
        tb::LogOnce(tb::Str("Game_21.NoIcon.", ChargeName(type)), tb::LogLevel::Error,
                    tb::Str("Game_21: no icon template for the ", ChargeName(type), " charge"));
        return nullptr;
    }
    tb::SceneObject* holder = tb::SceneObject::Create(tb::Str("Icons_", ChargeName(type)), &GetTransform());
    auto* pool = holder->AddComponent<toykit::ObjectPool>();
    pool->prefab = *prefab;
    pool->parent = &holder->GetTransform();
    _prefItems[k] = pool;
    return pool;
}

float BubbleController::OnSpawnItem(const Bubble& bubble, TypeBubble type) {
    toykit::ObjectPool* pool = PoolFor(type);
    // Zero means no wait, not no charge: without a pool or an icon the caller still runs the
    // charge at once.
    if (!pool) return 0.0f;
    const auto k = static_cast<size_t>(type);
    std::vector<tb::Ref<tb::SceneObject>>& shown = shownIcons_[k];
    // Icons that are gone or inactive are dropped first, so the size below counts just those on
    // show.
    std::erase_if(shown, [](const tb::Ref<tb::SceneObject>& icon) { return !icon || !icon->ActiveSelf(); });
    // Many charges of a kind at once (a fast drag) share the kind's icons: the oldest moves on.
    if (shown.size() >= kIconsPerKind) {
        // With four on show, a fifth charge releases the first in the list, and the pool can hand
        // that icon out again instead of making a fifth.
        pool->Release(shown.front().Get());
        shown.erase(shown.begin());
    }
    tb::SceneObject* icon = pool->Get(bubble.GetTransform().Position() + tb::Vector3(0.0f, kIconLift, 0.0f));
    if (!icon) return 0.0f;
    shown.emplace_back(icon);
    ++iconsShown_[k];
    const ItemBubble* item = icon->GetComponent<ItemBubble>();
    return item ? item->Delay() : 0.0f;
}

size_t BubbleController::IconCount(TypeBubble type) const {
    const auto k = static_cast<size_t>(type);
    // Looks the pool up without PoolFor, so asking for a count never creates one.
    const toykit::ObjectPool* pool = k < _prefItems.size() ? _prefItems[k].Get() : nullptr;
    return pool ? pool->Count() : 0;
}

tb::Routine BubbleController::RunCharge(TypeBubble type, tb::Vector3 at, float delay) {
    co_await tb::Seconds(delay);
    // Chosen after the delay, so bubbles popped while the icon was showing are left out. The list
    // holds Refs because the loop spans many frames, in which a bubble may be destroyed.
    const std::vector<tb::Ref<Bubble>> targets = Targets(type, at);
    for (const tb::Ref<Bubble>& target : targets) {
        // A bubble popped meanwhile still takes its frame.
        if (Bubble* b = target.Get()) b->OnEnter(false);
        co_await tb::NextFrame();
    }
    --pendingCharges_;
}

// Lists the bubbles crossed by a ray along x at the height and depth of `from`. Popped bubbles
// have their colliders off and do not appear, which also leaves out the charge's own.
std::vector<tb::Ref<Bubble>> BubbleController::Row(tb::Vector3 from) const {
    const tb::Ray ray(from + tb::Vector3(-kRayBack, kRayLift, 0.0f), tb::Vector3::right());
    std::vector<Bubble*> row;
    for (const tb::RaycastHit& hit : tb::Physics::RaycastAll(ray, kRayLength, layerCheck)) {
        if (Bubble* b = toykit::PointerPick::Component<Bubble>(hit)) row.push_back(b);
    }
    // The pops must run left to right, so the hits are sorted here and not taken in the order the
    // cast returns them.
    std::stable_sort(row.begin(), row.end(), [](const Bubble* a, const Bubble* b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    return {row.begin(), row.end()};
}

std::vector<tb::Ref<Bubble>> BubbleController::Targets(TypeBubble type, tb::Vector3 at) const {
    std::vector<tb::Ref<Bubble>> out;
    switch (type) {
        case TypeBubble::dynamic: {
            // Nearest first, so the pops ripple out from the charge (ties left to right, far to near).
            std::vector<Bubble*> near;
            // The sphere tests colliders, not centres: a neighbour centred 2.14 away is still
            // reached with a radius of 2 when its box extends toward the charge.
            for (const tb::Collider* c : tb::Physics::OverlapSphere(at, kDynamicRadius, layerCheck)) {
                if (Bubble* b = BubbleOf(c)) near.push_back(b);
            }
            std::sort(near.begin(), near.end(), [at](const Bubble* a, const Bubble* b) {
                const tb::Vector3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
                // Squared distances sort the same way as distances and need no root.
                const float da = (pa - at).SqrMagnitude(), db = (pb - at).SqrMagnitude();
                if (da != db) return da < db;
                return pa.x != pb.x ? pa.x < pb.x : pa.z > pb.z;
            });
            out.assign(near.begin(), near.end());
            break;
        }
        case TypeBubble::bomb: {
            // The row goes in first and the column is added after it, so the whole row pops before
            // the column starts.
            out = Row(at);
            // The column along its ray: from the far end (z + 50) toward the near one.
            const tb::Ray ray(at + tb::Vector3(0.0f, kRayLift, kRayBack), tb::Vector3::back());
            std::vector<Bubble*> column;
            for (const tb::RaycastHit& hit : tb::Physics::RaycastAll(ray, kRayLength, layerCheck)) {
                if (Bubble* b = toykit::PointerPick::Component<Bubble>(hit)) column.push_back(b);
            }
            std::stable_sort(column.begin(), column.end(), [](const Bubble* a, const Bubble* b) {
                return a->GetTransform().Position().z > b->GetTransform().Position().z;
            });
            out.insert(out.end(), column.begin(), column.end());
            break;
        }
        case TypeBubble::mine: {
            std::vector<Bubble*> left;
            for (const tb::Ref<Bubble>& b : bubbles) {
                // Taken from the bubble list, not by a cast. isDone is tested and not IsDone(), so
                // a bubble still in its pop animation is left out too.
                if (b && !b->isDone) left.push_back(b.Get());
            }
            std::stable_sort(left.begin(), left.end(), [](const Bubble* a, const Bubble* b) {
                return a->GetTransform().Position().x < b->GetTransform().Position().x;
            });
            out.assign(left.begin(), left.end());
            break;
        }
        case TypeBubble::grenade:
            // The charge's own row, then the one at z + 2.14, then the one at z - 2.14. At the
            // sheet's edge a row outside it finds no bubbles and adds nothing.
            for (const float dz : {0.0f, kRowStep, -kRowStep}) {
                const std::vector<tb::Ref<Bubble>> row = Row(at + tb::Vector3(0.0f, 0.0f, dz));
                out.insert(out.end(), row.begin(), row.end());
            }
            break;
        case TypeBubble::normal:
            break;
    }
    return out;
}

// Restores the bubbles but leaves numberAll alone, so the counter runs on from sheet to sheet.
void BubbleController::OnReset() {
    for (const tb::Ref<Bubble>& b : bubbles) {
        if (Bubble* bubble = b.Get()) bubble->Restore();
    }
}

void BubbleController::OnChangeBubbleWrap(tb::SceneObject* obj) {
    if (!obj) return;
    toykit::ToyServices::SendTypePlay(obj->Name());
    // Charges waiting or under way belong to the sheet being put away: they would pop (and count)
    // its hidden bubbles, or the new sheet's under them.
    StopAllRoutines();
    // The stopped routines never reach their own decrement.
    pendingCharges_ = 0;
    for (const tb::Ref<toykit::ObjectPool>& pool : _prefItems) {
        if (pool) pool->ReleaseAll();
    }
    // The pools have taken these icons back; entries left here could be released a second time by
    // a later charge.
    for (auto& shown : shownIcons_) shown.clear();
    // Choosing the sheet already on show must not switch it off and on again.
    if (tb::SceneObject* current = _currentBubbles.Get(); current && current != obj)
        current->SetActive(false);
    obj->SetActive(true);
    _currentBubbles = obj;
    CollectBubbles();
}

void BubbleController::PlayPop() {
    toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), audioClick);
}

void BubbleController::PlayChargeSound(const std::shared_ptr<tb::AudioClip>& clip) {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), clip, kIconVolume);
}

void BubbleController::DumpFields(nlohmann::json& out) const {
    out["numberAll"] = numberAll;
    out["pendingCharges"] = pendingCharges_;
    out["bubbles"] = bubbles.size();
}

}  // namespace Game_21
