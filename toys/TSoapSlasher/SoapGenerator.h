#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "toys/TSoapSlasher/SoapPieces.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class Material;
class Transform;
}  // namespace tb

namespace TSoapSlasher {

// Builds the bars: measures the placement rectangle with the scene's straight-down camera, then
// sets the camera at its slant; each bar is a new size and colour (one in five a rainbow bar),
// with a fresh knife, and slides in while the last one slides out.
class SoapGenerator : public tb::Component {
public:
    static inline toykit::ClassInstance<SoapGenerator> instance;

    // Set in the scene.
    tb::Prefab knife;
    SoapPieceTemplate cube, edge, corner;
    std::array<tb::Color, 6> colors = {{
        {0.4f, 0.7f, 0.4f},
        {0.59f, 0.1149f, 0.5727f},
        {0.58f, 0.24f, 0.29f},
        {0.66f, 0.68f, 0.45f},
        {0.45f, 0.67f, 0.67f},
        {0.59f, 0.28f, 0.21f},
    }};
    // The rainbow bar: its size and a colour for each of its columns.
    int rainbowX = 6;
    int rainbowZ = 10;
    std::vector<tb::Color> rainbowColors;
    // One bar in this many hundred is a rainbow bar.
    int rainbowChance = 20;
    // Above 0, every bar has this size instead of a drawn one (a lighter scene for soaks).
    int fixedX = 0;
    int fixedZ = 0;
    // Makes the bars' material from a colour (the scene's soap look).
    std::shared_ptr<tb::Material> (*makeMaterial)(tb::Color color) = nullptr;

    int numX = 6;
    int numY = 3;
    int numZ = 8;
    float curX = 0.0f;
    tb::Ref<tb::Transform> curO;
    tb::Vector3 bottomleft, bottomright, topleft, topright;
    tb::Vector3 width, height;

    // Builds the next bar with a new knife and swaps it in.
    void Generate();
    // The main camera's screen corners at `distance` in front of it: bottom-left, bottom-right,
    // top-left, top-right.
    std::array<tb::Vector3, 4> GetScreenBoundsInWorldUnit(float distance) const;

    // For tests: the next bar's size and kind, instead of a draw.
    struct Forced {
        int numX = 6;
        int numZ = 8;
        bool rainbow = false;
    };
    std::optional<Forced> forceNext;
    // The cell size of the bar in play.
    float CellSize() const { return cell_; }
    bool RainbowInPlay() const { return rainbow_; }
    int BarsMade() const { return bars_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void MeasurePlacement();
    void SlideOut(tb::Transform& container);

    float cell_ = 0.0f;
    bool rainbow_ = false;
    int bars_ = 0;
};

}  // namespace TSoapSlasher
