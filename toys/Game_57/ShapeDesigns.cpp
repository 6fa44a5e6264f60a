#include "toys/Game_57/ShapeDesigns.h"

#include <cmath>

#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/PopOutlines.h"

namespace Game_57 {

namespace {

using tb::Vector2;
namespace Outline2D = toykit::Outline2D;
namespace PopOutlines = toykit::PopOutlines;

void Fill(ShapeDesign& s, const std::function<bool(Vector2)>& allowed = {}) {
    const PopOutlines::HexFillResult fill = PopOutlines::HexFill(s.outline, allowed);
    s.bubbles = fill.centres;
    for (const int row : fill.rows) {
        if (static_cast<int>(s.rowLengths.size()) <= row)
            s.rowLengths.resize(static_cast<size_t>(row) + 1, 0);
        ++s.rowLengths[static_cast<size_t>(row)];
    }
}

// A long-necked dinosaur walking to the right: tail, round back, two legs, the neck up to a small
// head. The control points are rounded into a soft silicone outline.
std::vector<Vector2> DinosaurOutline() {
    const std::vector<Vector2> corners = {
        {-21.0f, 0.5f},                                                     // tail tip
        {-14.0f, -3.5f}, {-10.0f, -6.5f},                                   // under the tail
        {-9.5f, -16.5f}, {-2.5f, -16.5f}, {-2.0f, -9.5f},                   // back leg
        {2.5f, -9.5f},   {3.0f, -16.5f},  {10.0f, -16.5f},                  // front leg
        {10.5f, -6.5f},  {13.5f, -1.0f},  {15.0f, 6.0f},                    // chest, neck
        {16.0f, 11.0f},  {21.5f, 11.5f},  {22.0f, 15.5f},  {18.5f, 18.5f},  // head
        {13.5f, 17.5f},  {11.0f, 12.0f},  {9.0f, 8.5f},                     // back of the neck
        {3.0f, 10.0f},   {-5.0f, 9.5f},   {-11.0f, 6.0f},  {-15.5f, 2.5f},  // back and tail
    };
    std::vector<Vector2> loop = corners;
    loop = Outline2D::Resample(loop, 0.1f);
    return Outline2D::Resample(Outline2D::Smooth(loop, 160), PopOutlines::kSpacing);
}

std::vector<ShapeDesign> Make() {
    std::vector<ShapeDesign> out;
    ShapeDesign star{.name = "Star", .outline = PopOutlines::Star()};
    Fill(star);
    out.push_back(std::move(star));

    ShapeDesign heart{.name = "Heart", .outline = PopOutlines::Heart()};
    Fill(heart);
    out.push_back(std::move(heart));

    ShapeDesign dino{.name = "Dinosaur", .outline = DinosaurOutline()};
    Fill(dino);
    out.push_back(std::move(dino));

    const PopOutlines::Octopus octopus = PopOutlines::OctopusShape();
    ShapeDesign octo{.name = "Octopus", .outline = octopus.outline};
    const float floor = octopus.headFloor;
    Fill(octo, [floor](Vector2 c) { return c.y >= floor; });
    // The legs' upper bubbles make a row, their lower ones the last.
    for (const int k : {1, 0}) {
        for (size_t leg = 0; leg < 4; ++leg)
            octo.bubbles.push_back(octopus.legs[leg * 2 + static_cast<size_t>(k)]);
        octo.rowLengths.push_back(4);
    }
    out.push_back(std::move(octo));
    return out;
}

}  // namespace

const std::vector<ShapeDesign>& ShapeDesigns() {
    static const std::vector<ShapeDesign> designs = Make();
    return designs;
}

const ShapeDesign* FindShapeDesign(const std::string& name) {
    for (const ShapeDesign& d : ShapeDesigns()) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace Game_57
