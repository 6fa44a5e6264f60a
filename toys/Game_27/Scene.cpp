/*
 * Builds the whole toy under one root: a wooden board run by 3D physics, a flat one run by 2D
 * physics, and a button that switches between them. BuildPuzzle makes the root, the sound source
 * and the chassis, then both rooms, then the button, and last shows the room the options ask for.
 * Both boards exist from the load on, whichever is shown. Each has its own camera and puzzle
 * component, and the flat room stands far off along x so the two do not meet.
 */
#include "toys/Game_27/Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WorldText.h"
#include "toys/Game_27/BlockPuzzle.h"
#include "toys/Game_27/NumberPuzzle.h"
#include "toys/Game_27/NumberPuzzle2.h"
#include "toys/Game_27/PuzzleArt.h"
#include "toys/Game_27/PuzzleLayout.h"
#include "toys/kit/RoomToggle.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_27 {

namespace {

using namespace Layout;
using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

const Color kNumberInk(0.30f, 0.16f, 0.07f);
const Color kFlatInk(0.30f, 0.24f, 0.42f);

// Static and dynamic friction get the same value, so a tile needs no extra push to start moving
// and does not jerk when it breaks free.
std::shared_ptr<tb::PhysicMaterial> Surface(const char* name, float friction, float bounce) {
    auto m = std::make_shared<tb::PhysicMaterial>();
    m->name = name;
    m->dynamicFriction = m->staticFriction = friction;
    m->bounciness = bounce;
    return m;
}

// A collider box given by its lowest and highest corners, with no mesh of its own. Each part of
// `lo` must be below that of `hi`, or the size comes out negative. The floor, from y = -8 to y =
// 0, becomes a box centred at y = -4 and 8 high.
void Block(const std::string& name, tb::Transform* parent, Vector3 lo, Vector3 hi,
           const std::shared_ptr<tb::PhysicMaterial>& surface, bool bed = false) {
    Obj block(name, parent);
    if (bed) block.Tag(BlockPuzzle::kBedTag);
    block.At((lo + hi) * 0.5f).Box({}, hi - lo);
    // The collider exists only after the Box call above, so the surface has to be set after it.
    block->GetComponent<tb::BoxCollider>()->SetSharedMaterial(surface);
}

// Sets the place and the look of a tile's number but not its text. The label is a child of the
// tile and so moves with it.
void Label(tb::Transform* tile, Vector3 at, Vector3 euler, float size, Color ink) {
    Obj label("Label", tile);
    label.At(at).Euler(euler);
    auto* text = label.Add<tb::WorldText>();
    text->SetFontSize(size);
    text->SetColor(ink);
    text->SetFontStyle(tb::Text::FontStyle::Bold);
}

// Cell (column, row) of the board from its top-left corner, in the board's plane.
Vector2 Cell(int column, int row, float pitch, float halfInside) {
    // Rows count downward while the plane's second axis points up, hence the minus sign. With
    // pitch 20 and half width 40, column 3 of row 0 is at (-40 + 70, 40 - 10) = (30, 30). The
    // wooden board uses the second value as z, the flat one as y.
    return {-halfInside + pitch * (static_cast<float>(column) + 0.5f),
            halfInside - pitch * (static_cast<float>(row) + 0.5f)};
}

NumberPuzzle* BuildWooden(tb::SceneObject& room, tb::AudioSource* source, int tileCount) {
    // Aiming at z = -22 puts the board above the middle of the screen. With a half height of 112
    // the view runs from z = -134 to z = 90, and the frame reaches 51 either way.
    tb::Camera* camera = toykit::BuildTopDownStage({.lookAt = {0.0f, 0.0f, -22.0f},
                                                    .height = kCameraHeight,
                                                    .orthographicSize = kViewHalfHeight,
                                                    .background = Color(0.20f, 0.27f, 0.32f),
                                                    .lightEuler = {58.0f, 30.0f, 0.0f},
                                                    .shadowStrength = 0.45f});
    // The camera hangs under the room, as the flat board's does, so each board carries its own
    // view.
    camera->Owner().GetTransform().SetParent(&room.GetTransform());
    tb::Transform* at = &room.GetTransform();

    // Height 0 is the floor the tiles lie on, and the table is this far below it. The frame, 10
    // high and centred at 5 - 2 = 3, stands from -2 to 8, just higher than the tile tops at about
    // 7. The extra 0.01 keeps the table from sharing a plane with the frame's underside.
    const float base = 2.0f;
    Obj table("Table", at);
    table.At({0.0f, -base - 0.01f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(700.0f, 700.0f, 1, 1), TableMaterial());
    table->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    const float inside = 2.0f * kHalfInside;
    Obj well("Base", at);
    // The felt lies a hair above the floor's top and below the tiles' undersides, so no two of
    // these surfaces coincide. It is 2 units wider than the opening and runs under the frame by 1
    // on each side, which leaves no slit along the edge.
    well.At({0.0f, 0.005f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(inside + 2.0f, inside + 2.0f, 1, 1), BaseMaterial());
    well->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    Obj frame("Frame", at);
    frame.At({0.0f, 0.5f * kFrameHeight - base, 0.0f})
        .Euler({90.0f, 0.0f, 0.0f})
        .Mesh(FrameMesh(kHalfInside, kFrameWidth, kFrameHeight), WalnutMaterial());

    // What holds the tiles: the base, four walls and a lid just over them, all thick enough that
    // the fastest flick cannot pass through in a step.
    const auto slick = Surface("PuzzleWood", 0.08f, 0.15f);
    // Half the opening is 40 and half the outer size 51, so the walls fill the frame's whole width
    // of 11. They run the full outer length and overlap in the corners, which closes them.
    const float h = kHalfInside, o = kHalfInside + kFrameWidth;
    Block("Floor", at, {-o, -base - 6.0f, -o}, {o, 0.0f, o}, slick, true);
    Block("Wall_Left", at, {-o, -base, -o}, {-h, kLid + 6.0f, o}, slick);
    Block("Wall_Right", at, {h, -base, -o}, {o, kLid + 6.0f, o}, slick);
    Block("Wall_Near", at, {-o, -base, -o}, {o, kLid + 6.0f, -h}, slick);
    Block("Wall_Far", at, {-o, -base, h}, {o, kLid + 6.0f, o}, slick);
    // The lid starts at 7.6 and a resting tile ends at about 7.02, so a tile has little more than
    // half a unit to rise. It has no mesh and does not hide the board.
    Block("Lid", at, {-h, kLid, -h}, {h, kLid + 6.0f, h}, slick, true);

    auto* puzzle = room.AddComponent<NumberPuzzle>();
    puzzle->audioClip = WoodKnock();
    puzzle->audioSource = source;
    // The camera is 120 up, so a reach of 140 gets to the tiles and the floor with some to spare.
    puzzle->rangeCheck = kCameraHeight + 20.0f;
    // A mask with the tiles' layer bit alone, 1 << 8 = 256. The lid lies between the camera and
    // the tiles but is not put on that layer, so a ray using this mask passes it.
    puzzle->layerCheck = 1 << kTileLayer;
    puzzle->mainCamera = camera;

    Obj tiles("Tiles", at);
    // The wooden puzzle gets the tiles' parent, where the flat one gets a list of tiles. The tiles
    // made below join it as children.
    puzzle->numberPuzzles = &tiles.Transform();
    // One mesh and one material are made before the loop and shared by all the tiles.
    const auto mesh = tb::ProceduralMesh::RoundedBox({kTileSize, kTileHeight, kTileSize}, 1.6f, 4);
    const auto maple = MapleMaterial();
    for (int i = 0; i < tileCount; ++i) {
        // Row by row from the top left; the bottom-right cell is the gap (a sixteenth tile and
        // more go above the frame, as broken data would put them).
        const Vector2 c = Cell(i % kCells, i / kCells, kPitch, kHalfInside);
        Obj tile("Tile_" + std::to_string(i + 1), tiles);
        // The centre is half the tile's height above the floor plus 0.02, so a tile starts clear
        // of it instead of overlapping. Tile 15 has index 14, column 2 and row 3, and lands at x =
        // 10, z = -30; the gap beside it is at x = 30.
        tile.At({c.x, 0.5f * kTileHeight + 0.02f, c.y}).Layer(kTileLayer).Mesh(mesh, maple).Box();
        tile->GetComponent<tb::BoxCollider>()->SetSharedMaterial(slick);
        auto* body = tile.Add<tb::Rigidbody>();
        body->SetMass(1.0f);
        body->SetDrag(0.2f);
        // A push off centre would otherwise turn or tip a tile, and a turned tile 19.4 wide soon
        // jams in a lane 20 wide.
        body->SetConstraints(tb::RigidbodyConstraints::FreezeRotation);
        body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
        tile.Add<BlockPuzzle>();
        // The number floats 0.05 above the tile's top face so that the two do not flicker, and is
        // turned by 90 degrees to lie flat and face the camera.
        Label(&tile.Transform(), {0.0f, 0.5f * kTileHeight + 0.05f, 0.0f}, {90.0f, 0.0f, 0.0f}, 11.0f,
              kNumberInk);
    }
    return puzzle;
}

void BuildFlat(tb::SceneObject& room) {
    tb::Transform* at = &room.GetTransform();
    // The children below are placed relative to the room, so this one move carries the whole board
    // out to x = 1000.
    room.GetTransform().SetPosition({kFlatX, 0.0f, 0.0f});
    tb::SceneObject* eye = tb::SceneObject::Create("FlatCamera", at);
    eye->SetTag("MainCamera");
    eye->GetTransform().SetLocalPosition({0.0f, -0.75f, -10.0f});
    auto* camera = eye->AddComponent<tb::Camera>();
    camera->SetKeepWidthBelowAspect(toykit::kToyDesignAspect);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kFlatViewHalfHeight);
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(30.0f);
    camera->SetBackgroundColor(Color(0.99f, 0.93f, 0.88f));

    const float h = kFlatHalfInside, rim = 0.32f;
    const auto outline = toykit::Outline2D::RoundedRect({h + rim, h + rim}, 0.3f, 0.05f);
    const std::vector<std::vector<Vector2>> holes{toykit::Outline2D::RoundedRect({h, h}, 0.08f, 0.05f)};
    // The camera stands at z = -10 and looks toward +z, so a smaller z is nearer to it: the board
    // at 0.1 is behind, the rim at -0.1 and the tiles at -0.15 are in front. The board is 0.2
    // wider than the opening, which tucks its edge behind the rim.
    Obj("Rim", at)
        .At({0.0f, 0.0f, -0.1f})
        .Mesh(tb::ProceduralMesh::Extrude(outline, holes, {.depth = 0.4f, .bevelRadius = 0.1f}),
              toykit::PlasticMaterial(Color(0.97f, 0.97f, 0.99f), 0.55f));
    Obj("Board", at)
        .At({0.0f, 0.0f, 0.1f})
        .Mesh(tb::ProceduralMesh::Box({2.0f * h + 0.2f, 2.0f * h + 0.2f, 0.1f}),
              toykit::PlasticMaterial(Color(0.80f, 0.76f, 0.92f), 0.3f));

    // The rim's walls, static, thick enough that a tile dragged toward a finger far outside
    // cannot be pushed through them.
    const auto walls = std::make_shared<tb::PhysicsMaterial2D>();
    walls->friction = 0.1f;
    walls->bounciness = 0.1f;
    auto wall = [&](const std::string& name, Vector2 centre, Vector2 size) {
        Obj w(name, at);
        w.At({centre.x, centre.y, 0.0f});
        auto* box = w.Add<tb::BoxCollider2D>();
        box->SetSize(size);
        box->SetSharedMaterial(walls);
    };
    // With h = 2 the left wall is centred at -3.5 and covers -5 to -2, so its inner face is
    // exactly the edge of the opening. The span of 10 makes the walls overlap in the corners.
    const float thick = 3.0f, span = 2.0f * (h + thick);
    wall("Wall_Left", {-h - 0.5f * thick, 0.0f}, {thick, span});
    wall("Wall_Right", {h + 0.5f * thick, 0.0f}, {thick, span});
    wall("Wall_Bottom", {0.0f, -h - 0.5f * thick}, {span, thick});
    wall("Wall_Top", {0.0f, h + 0.5f * thick}, {span, thick});

    auto* puzzle = room.AddComponent<NumberPuzzle2>();
    puzzle->_speedMove = 12.0f;
    puzzle->_mainCamera = camera;
    const auto tileMesh = tb::ProceduralMesh::Extrude(
        toykit::Outline2D::RoundedRect({0.5f * kFlatTile, 0.5f * kFlatTile}, 0.16f, 0.03f), {},
        {.depth = 0.22f, .bevelRadius = 0.06f});
    Obj tiles("FlatTiles", at);
    // The flat board has fifteen tiles whatever the options say; `woodenTiles` is for the wooden
    // board alone.
    for (int i = 0; i < 15; ++i) {
        const Vector2 c = Cell(i % kCells, i / kCells, kFlatPitch, kFlatHalfInside);
        Obj tile("FlatTile_" + std::to_string(i + 1), tiles);
        tile.At({c.x, c.y, -0.15f}).Mesh(tileMesh, toykit::PlasticMaterial(PastelColor(i), 0.5f));
        auto* box = tile.Add<tb::BoxCollider2D>();
        box->SetSize({kFlatTile, kFlatTile});
        box->SetSharedMaterial(walls);
        auto* body = tile.Add<tb::Rigidbody2D>();
        // This board stands upright in the XY plane, where gravity would pull the tiles down the
        // screen. The high drag takes the place of friction with a floor and soon stops a tile
        // that is let go.
        body->SetGravityScale(0.0f);
        body->SetFreezeRotation(true);
        body->SetDrag(6.0f);
        body->SetIsBullet(true);
        Label(&tile.Transform(), {0.0f, 0.0f, -0.12f}, {}, 0.5f, kFlatInk);
        // Tiles are added in the order of their numbers, so entry 0 is FlatTile_1.
        puzzle->numberPuzzles.emplace_back(&tile.Transform());
    }
}

// The tray's button shows the board it goes to: a grid of four tiles.
std::vector<Vector2> TilesIcon() {
    return toykit::Outline2D::RoundedRect({0.42f, 0.42f}, 0.12f, 0.02f);
}

}  // namespace

// Builds the complete toy with the given options.
void BuildPuzzle(const PuzzleOptions& options) {
    // The chassis first: its guard records the engine's state before anything here is built.
    Obj toy("Game_27");
    auto* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(source)});
    auto* rooms = toy.Add<toykit::RoomToggle>();

    Obj wooden("Wooden", toy);
    BuildWooden(*wooden, source, options.woodenTiles);
    Obj flat("Flat", toy);
    BuildFlat(*flat);
    rooms->first = wooden.Get();
    rooms->second = flat.Get();

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 190.0f);
    rooms->toSecond = toykit::ToyUi::OutlineIcon("puzzle.flat", TilesIcon());
    rooms->toFirst = toykit::ToyUi::OutlineIcon("puzzle.wooden", TilesIcon());
    tb::Button* button = toykit::ToyUi::PictureButton("ButtonBoard", tray, {0, 0}, 150.0f,
                                                      Color(0.86f, 0.62f, 0.36f), rooms->toSecond);
    // The toggle needs the image inside the button, found by the child's name "Picture"; a rename
    // there would break this line.
    rooms->buttonPicture = button->Owner().GetTransform().Find("Picture")->GetComponent<tb::Image>();
    toykit::ToyUi::OnClick(button, rooms, &toykit::RoomToggle::Toggle);
    // Comes last, when both rooms, both icons and the button's picture are set for the toggle to
    // use.
    rooms->ShowSecond(options.flat);
}

void BuildScene(tb::Scene&) {
    BuildPuzzle({});
}

}  // namespace Game_27
