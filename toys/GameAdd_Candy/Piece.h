#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace GameAdd_Candy {

class BoxCandy;
class LineBreak;

// A piece of the candy: its break lines wear away point by point under the needle. An outer
// piece pops out and flies off once any one of its lines is worn through; the centre piece (the
// shape) also cracks when the needle has strayed too far over it away from its line.
class Piece : public tb::Component {
public:
    // Needle steps through nothing that are at least this long use up the centre's tolerance.
    static constexpr float kRangePointSubtract = 0.03f;
    // The centre's tolerance, in lengths of its lines.
    static constexpr float kToleranceLengths = 6.0f;
    static constexpr float kAnimSeconds = 0.5f;

    // Set in the scene.
    bool IsPieceCenter = false;
    std::vector<tb::Ref<LineBreak>> _lineBreaks;

    // Built on the first frame.
    std::map<int, std::vector<tb::Vector3>> _lines;
    float _rangeLength = 0.0f;
    tb::Vector3 _pointPrevious;
    bool isBreak = false;
    tb::Ref<BoxCandy> _boxCandy;

    // One wear step with the needle's tip at `point`; `callBack` runs if the piece breaks.
    void OnNeedleMovement(tb::Vector3 point, const std::function<void()>& callBack = {});
    // Wears away the first remaining line point within reach of `point`; false when none is.
    bool IsPointClosest(tb::Vector3 point);
    // Some line has no point left.
    bool IsBreakPiece() const;
    // Takes the lines' points where they are now and sets the tolerance (the first frame does it).
    void SetUp();
    // The piece is part of the level in play (or there is no controller to say otherwise).
    bool IsInLevelInPlay() const;
    // The twist the centre cracked with, in degrees (for tests).
    float TwistDone() const { return twistDone_; }

    void Start() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Routine Break();

    bool setUp_ = false;
    float twistDone_ = 0.0f;
};

}  // namespace GameAdd_Candy
