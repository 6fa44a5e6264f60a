/*
 * Wears a candy piece down point by point and plays its break. SetUp copies the world points of
 * the break lines once. After that each needle step either erases one point near the tip or, for
 * the centre, charges the stray distance to _rangeLength. When a line runs empty or the tolerance
 * is spent, Break runs over several frames: the centre twists and reports a failure, an outer
 * piece slides outwards, and both then shrink, go inactive and call the box's IsComplete.
 */
#include "toys/GameAdd_Candy/Piece.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "toys/GameAdd_Candy/BoxCandy.h"
#include "toys/GameAdd_Candy/CandyChallengeController.h"
#include "toys/GameAdd_Candy/LineBreak.h"

namespace GameAdd_Candy {

bool Piece::IsInLevelInPlay() const {
    const CandyChallengeController* controller = CandyChallengeController::Current();
    const tb::Transform* candy = GetTransform().Parent();
    // Without a controller every piece counts as in play; with one, a piece that has no parent
    // never does.
    return !controller || (candy && controller->IsCurrentLevel(&candy->Owner()));
}

void Piece::Start() {
    SetUp();
}

void Piece::SetUp() {
    // Start and the needle steps both call this. A second pass would bring back points already
    // worn away.
    if (setUp_) return;
    setUp_ = true;
    if (!_boxCandy) {
        if (tb::Transform* parent = GetTransform().Parent()) _boxCandy = parent->GetComponent<BoxCandy>();
    }
    _lines.clear();
    float length = 0.0f;
    for (size_t k = 0; k < _lineBreaks.size(); ++k) {
        const LineBreak* line = _lineBreaks[k].Get();
        // A null reference is skipped but still uses up its index, so the keys of _lines match the
        // positions in _lineBreaks.
        if (!line) continue;
        std::vector<tb::Vector3> points = line->WorldPoints();
        for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Magnitude();
        _lines[static_cast<int>(k)] = std::move(points);
    }
    // Lines with a total length of 2 give a tolerance of 12. Only the centre spends it.
    _rangeLength = kToleranceLengths * length;
}

// Takes the first point in reach in line order, not the nearest, and at most one a call, so a line
// of 40 points needs at least 40 steps. Returning at once also matters because the erase
// invalidates the iterator.
bool Piece::IsPointClosest(tb::Vector3 point) {
    const float reach = CandyChallengeController::RangePointClosest;
    for (auto& [index, points] : _lines) {
        for (auto it = points.begin(); it != points.end(); ++it) {
            if ((*it - point).SqrMagnitude() < reach * reach) {
                points.erase(it);
                return true;
            }
        }
    }
    return false;
}

bool Piece::IsBreakPiece() const {
    // A piece without lines gives false here, so it does not count as worn through.
    return std::any_of(_lines.begin(), _lines.end(), [](const auto& line) { return line.second.empty(); });
}

void Piece::OnNeedleMovement(tb::Vector3 point, const std::function<void()>& callBack) {
    if (isBreak) return;
    SetUp();
    if (IsPieceCenter) {
        // A level whose shape is already free is won: the shape takes no more wear.
        const CandyChallengeController* controller = CandyChallengeController::Current();
        if (controller && controller->isComplete) return;
    }
    if (!IsPointClosest(point)) {
        if (!IsPieceCenter) return;
        const float step = (point - _pointPrevious).Magnitude();
        // Shorter steps leave _pointPrevious where it is and so add up: of two moves of 0.02 in
        // the same direction, the second is measured as 0.04 and charged whole.
        if (step > kRangePointSubtract) {
            _rangeLength -= step;
            _pointPrevious = point;
        }
        if (_rangeLength > 0.0f) return;
    }
    if (!IsBreakPiece() && _rangeLength > 0.0f) return;
    // Set before the routine starts, so no later step can break the piece a second time.
    isBreak = true;
    StartRoutine(Break());
    if (callBack) callBack();
}

tb::Routine Piece::Break() {
    if (CandyChallengeController* controller = CandyChallengeController::Current())
        controller->PlayAudioBreak();
    tb::Transform& t = GetTransform();
    if (IsPieceCenter) {
        tb::Tweens::Scale(t, 0.85f, kAnimSeconds);
        const float r = tb::Random::Range(10.0f, 15.0f) * (tb::Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
        // Each frame turns by its own share of the time, the last one by what is left, so the
        // whole twist is r however long any frame took.
        float elapsed = 0.0f;
        while (elapsed < kAnimSeconds) {
            co_await tb::NextFrame();
            const float step = std::min(tb::Time::deltaTime(), kAnimSeconds - elapsed);
            elapsed += step;
            // With r at 12 and frames of 0.2 s, the turns are 4.8, 4.8 and 2.4 degrees, since only
            // 0.1 s is left for the last.
            const float turn = r * step / kAnimSeconds;
            t.Rotate(tb::Vector3::forward(), turn, tb::Space::World);
            twistDone_ += turn;
        }
        // Checked after the twist, because the level may have changed in the meantime and an old
        // piece must not fail the new one.
        if (IsInLevelInPlay() && CandyChallengeController::OnLevelFail)
            CandyChallengeController::OnLevelFail();
    } else {
        const tb::Transform* centre = t.Parent();
        tb::Vector3 d = t.Position() - (centre ? centre->Position() : tb::Vector3::zero());
        // Flattened so that the piece slides within the candy's plane: an offset of (0.6, 0.8)
        // from the centre moves it by (0.45, 0.6).
        d.z = 0.0f;
        d = d.Normalized();
        tb::Tweens::Move(t, t.Position() + d * 0.75f, kAnimSeconds);
        co_await tb::Seconds(kAnimSeconds);
    }
    co_await tb::Seconds(1.5f);
    tb::Tweens::MoveZ(t, 3.0f, kAnimSeconds);
    tb::Tweens::Scale(t, 0.0f, kAnimSeconds);
    co_await tb::Seconds(kAnimSeconds);
    // The piece goes inactive before the box is called, and the needle drops inactive pieces from
    // its list.
    Owner().SetActive(false);
    if (BoxCandy* box = _boxCandy.Get()) box->IsComplete();
}

void Piece::DumpFields(nlohmann::json& out) const {
    out["IsPieceCenter"] = IsPieceCenter;
    out["isBreak"] = isBreak;
    out["rangeLength"] = _rangeLength;
    size_t left = 0;
    for (const auto& line : _lines) left += line.second.size();
    out["pointsLeft"] = left;
}

}  // namespace GameAdd_Candy
