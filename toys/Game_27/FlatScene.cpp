/*
 * Builds the flat number board: stage and camera, a tray with a well, four walls of 2D colliders,
 * and fifteen tiles in a four by four grid with the last cell left empty. The tiles are bodies
 * that physics keeps apart and inside the walls. Their labels are made without text; NumberPuzzle2
 * writes the numbers when it starts, following the order of the list handed to it at the end.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/WorldText.h"
#include "toys/Game_27/NumberPuzzle2.h"
#include "toys/Game_27/Scene.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"

namespace Game_27 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

// A tile is 0.1 smaller than its cell, the play that lets it slide between its neighbours.
constexpr float kFlatCell = 2.0f, kFlatTile = 1.9f;
// Half of four cells: the well runs from -4 to 4 both ways, measured from the board's middle.
constexpr float kFlatHalf = 2.0f * kFlatCell;

constexpr std::array<Color, 5> kPastels = {{{1.00f, 0.55f, 0.62f},
                                            {1.00f, 0.76f, 0.38f},
                                            {0.50f, 0.84f, 0.54f},
                                            {0.46f, 0.70f, 1.00f},
                                            {0.70f, 0.58f, 1.00f}}};

// An unseen side of the well: a collider with no mesh and no Rigidbody2D, so a drag has nothing to
// move here.
void Wall(const std::string& name, Obj& board, Vector2 at, Vector2 size) {
    Obj wall(name, board);
    wall.At({at.x, at.y, 0.0f});
    wall.Add<tb::BoxCollider2D>()->SetSize(size);
}

}  // namespace

void BuildFlatScene(tb::Scene&) {
    Obj toy("FlatPuzzle");
    toykit::AddToyChassis(*toy);
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 0.0f, -20.0f},
                                                .lookAt = {0.0f, 0.0f, 0.0f},
                                                .orthographicSize = 8.6f,
                                                .top = Color(0.99f, 0.93f, 0.96f),
                                                .bottom = Color(0.90f, 0.88f, 0.99f),
                                                .lightEuler = {20.0f, 15.0f, 0.0f},
                                                .shadowStrength = 0.35f});

    // A soft lilac tray with a lighter well the tiles slide in.
    Obj board("Board");
    board.AtWorld({0.0f, 0.4f, 0.0f});
    Obj("Tray", board)
        .At({0.0f, 0.0f, 0.45f})
        .Mesh(Mesh::RoundedBox({2.0f * kFlatHalf + 1.0f, 2.0f * kFlatHalf + 1.0f, 0.6f}, 0.4f, 5),
              toykit::PlasticMaterial(Color(0.66f, 0.56f, 0.90f), 0.5f));
    Obj("Well", board)
        .At({0.0f, 0.0f, 0.14f})
        .Mesh(Mesh::RoundedBox({2.0f * kFlatHalf + 0.1f, 2.0f * kFlatHalf + 0.1f, 0.05f}, 0.02f, 2),
              toykit::PlasticMaterial(Color(0.95f, 0.93f, 1.0f), 0.2f));
    // Each wall's centre sits half a thickness outside the well, so its inner face lands on the
    // edge: -4 - 1 = -5 for the left one, which covers -6 to -4. The side walls are 12 tall and
    // close the corners that the top and bottom ones, 8 wide, leave open.
    const float wall = 2.0f;
    Wall("Wall_Left", board, {-kFlatHalf - 0.5f * wall, 0.0f}, {wall, 2.0f * kFlatHalf + 2.0f * wall});
    Wall("Wall_Right", board, {kFlatHalf + 0.5f * wall, 0.0f}, {wall, 2.0f * kFlatHalf + 2.0f * wall});
    Wall("Wall_Top", board, {0.0f, kFlatHalf + 0.5f * wall}, {2.0f * kFlatHalf, wall});
    Wall("Wall_Bottom", board, {0.0f, -kFlatHalf - 0.5f * wall}, {2.0f * kFlatHalf, wall});

    Obj tiles("Tiles", board);
    std::vector<tb::Ref<tb::Transform>> list;
    const auto mesh = Mesh::RoundedBox({kFlatTile, kFlatTile, 0.3f}, 0.3f, 4);
    for (int k = 0; k < 15; ++k) {
        // Row by row from the top left: k = 0 stands at (-3, 3), k = 14 in column 2 of row 3 at
        // (1, -3), and the free cell is at (3, -3).
        const int column = k % 4, row = k / 4;
        Obj tile("Tile_" + std::to_string(k), tiles);
        tile.At({-kFlatHalf + kFlatCell * (static_cast<float>(column) + 0.5f),
                 kFlatHalf - kFlatCell * (static_cast<float>(row) + 0.5f), 0.0f})
            .Layer(kTileLayer)
            .Mesh(mesh, toykit::PlasticMaterial(kPastels[static_cast<size_t>(k) % kPastels.size()], 0.6f));
        tile.Add<tb::BoxCollider2D>()->SetSize({kFlatTile, kFlatTile});
        auto* body = tile.Add<tb::Rigidbody2D>();
        // The board stands upright in x and y, so gravity would pull the tiles down it; turning is
        // frozen to keep them square to the grid, and drag stops one that is let go.
        body->SetGravityScale(0.0f);
        body->SetFreezeRotation(true);
        body->SetDrag(6.0f);
        Obj label("Label", tile);
        // The camera looks from negative z, so -0.2 puts the text just in front of the tile's face
        // at -0.15.
        label.At({0.0f, -0.04f, -0.2f});
        auto* text = label.Add<tb::WorldText>();
        text->SetFontSize(1.1f);
        text->SetColor(Color(0.36f, 0.26f, 0.52f));
        text->SetFontStyle(tb::Text::FontStyle::Bold);
        // The place in this list decides the number: the first tile added becomes 1.
        list.emplace_back(&tile.Transform());
    }

    auto* puzzle = toy.Add<NumberPuzzle2>();
    puzzle->_speedMove = 10.0f;
    puzzle->_mainCamera = camera;
    puzzle->numberPuzzles = std::move(list);
}

}  // namespace Game_27
