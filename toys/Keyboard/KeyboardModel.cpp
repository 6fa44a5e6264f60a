/*
 * Lays out the keys and builds the board's meshes from the same pitch and row constants. The
 * layout table gives each key a width in units, from which its centre on the plate is computed;
 * the switch mesh and the scene both read those centres, so caps and housings stay lined up. Case
 * and plate are sized from the whole grid plus a margin, and do not look at the individual keys.
 */
#include "toys/Keyboard/KeyboardModel.h"

#include "platform/math/Matrix4x4.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"

namespace Keyboard::KeyboardModel {

namespace {

using tb::Matrix4x4;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr float kBoardDepth = kRows * kPitch;

struct RowKey {
    const char* legend;
    float units;
    Cap cap;
};

// Each row's units must add up to kRowUnits, or its right end will not meet the edge: the bottom
// row is 4 * 1.25 + 6.5 = 11.5. Nothing here checks the sum.
std::vector<KeySpot> MakeLayout() {
    const std::vector<std::vector<RowKey>> rows = {
        {{"1", 1, Cap::Letter},
         {"2", 1, Cap::Letter},
         {"3", 1, Cap::Letter},
         {"4", 1, Cap::Letter},
         {"5", 1, Cap::Letter},
         {"6", 1, Cap::Letter},
         {"7", 1, Cap::Letter},
         {"8", 1, Cap::Letter},
         {"9", 1, Cap::Letter},
         {"0", 1, Cap::Letter},
         {"Bksp", 1.5f, Cap::Accent}},
        {{"Tab", 1.5f, Cap::Modifier},
         {"Q", 1, Cap::Letter},
         {"W", 1, Cap::Letter},
         {"E", 1, Cap::Letter},
         {"R", 1, Cap::Letter},
         {"T", 1, Cap::Letter},
         {"Y", 1, Cap::Letter},
         {"U", 1, Cap::Letter},
         {"I", 1, Cap::Letter},
         {"O", 1, Cap::Letter},
         {"P", 1, Cap::Letter}},
        {{"Caps", 1.25f, Cap::Modifier},
         {"A", 1, Cap::Letter},
         {"S", 1, Cap::Letter},
         {"D", 1, Cap::Letter},
         {"F", 1, Cap::Letter},
         {"G", 1, Cap::Letter},
         {"H", 1, Cap::Letter},
         {"J", 1, Cap::Letter},
         {"K", 1, Cap::Letter},
         {"L", 1, Cap::Letter},
         {"Enter", 1.25f, Cap::Accent}},
        {{"Shift", 1.5f, Cap::Modifier},
         {"Z", 1, Cap::Letter},
         {"X", 1, Cap::Letter},
         {"C", 1, Cap::Letter},
         {"V", 1, Cap::Letter},
         {"B", 1, Cap::Letter},
         {"N", 1, Cap::Letter},
         {"M", 1, Cap::Letter},
         {",", 1, Cap::Letter},
         {".", 1, Cap::Letter},
         {"/", 1, Cap::Letter}},
        {{"Ctrl", 1.25f, Cap::Modifier},
         {"Alt", 1.25f, Cap::Modifier},
         {"", 6.5f, Cap::Space},
         {"Alt", 1.25f, Cap::Modifier},
         {"Fn", 1.25f, Cap::Accent}},
    };
    std::vector<KeySpot> keys;
    for (size_t r = 0; r < rows.size(); ++r) {
        // The number row is furthest from the player.
        const float z = (kBoardDepth * 0.5f) - kPitch * (static_cast<float>(r) + 0.5f);
        // Rows start at the left edge, -11.5 * 0.5 * 0.5 = -2.875. The space bar follows two 1.25
        // keys, so it starts at -1.625, is 3.25 wide and has its centre at x = 0.
        float x = -kRowUnits * kPitch * 0.5f;
        for (const RowKey& k : rows[r]) {
            const float w = k.units * kPitch;
            keys.push_back({k.legend, k.units, k.cap, Vector3(x + w * 0.5f, 0.0f, z)});
            x += w;
        }
    }
    return keys;
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so references to it
// stay valid.
const std::vector<KeySpot>& Layout() {
    static const std::vector<KeySpot> layout = MakeLayout();
    return layout;
}

std::shared_ptr<tb::Mesh> Keycap(float units) {
    // Taking 0.04 off both sizes leaves a gap of that width between neighbouring caps: a one-unit
    // cap is 0.46 wide on a 0.5 pitch.
    const float w = units * kPitch - 0.04f;
    const float d = kPitch - 0.04f;
    // The two boxes overlap so that no gap shows between them: the skirt spans y -0.06 to 0.10 and
    // the top 0.075 to 0.155.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({w, 0.16f, d}, 0.05f, 3), Matrix4x4::Translate({0.0f, 0.02f, 0.0f})},
        {Mesh::RoundedBox({w - 0.07f, 0.08f, d - 0.08f}, 0.035f, 3),
         Matrix4x4::Translate({0.0f, 0.115f, 0.02f})},
    };
    return tb::MergeMeshes(parts, "Keycap");
}

std::shared_ptr<tb::Mesh> Switches() {
    std::vector<tb::MeshPart> parts;
    const auto housing = Mesh::RoundedBox({0.3f, 0.1f, 0.3f}, 0.02f, 2);
    for (const KeySpot& k : Layout()) {
        // The housing is 0.1 tall, so raising its middle by 0.05 stands it on y = 0.
        parts.push_back({housing, Matrix4x4::Translate(k.centre + Vector3(0.0f, 0.05f, 0.0f))});
    }
    return tb::MergeMeshes(parts, "Switches");
}

// The mesh is centred on its own origin, so its user has to lower it by half its height, 0.18, to
// bring the top to y = 0.
std::shared_ptr<tb::Mesh> Case() {
    const float w = kRowUnits * kPitch + 0.36f;
    const float d = kBoardDepth + 0.36f;
    return Mesh::RoundedBox({w, 0.36f, d}, 0.12f, 6);
}

// Half of the 0.02 thickness rises above the origin, which keeps the plate's surface 0.01 clear of
// the case's top instead of level with it.
std::shared_ptr<tb::Mesh> Plate() {
    return Mesh::RoundedBox({kRowUnits * kPitch + 0.06f, 0.02f, kBoardDepth + 0.06f}, 0.01f, 1);
}

}  // namespace Keyboard::KeyboardModel
