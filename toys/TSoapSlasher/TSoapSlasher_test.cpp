/*
 * Checks the bar's geometry, the mesh splitter and the knife's play. The geometry and splitter
 * tests build only what they need, while the play tests load the whole scene with a bar of forced
 * size and either drag the pointer or call TryCut directly. Cutting a bar's last layer replaces
 * both bar and knife, so a test that goes that far must know whether it means the old knife or the
 * newest one. Positions of blocks before a cut are worked out from the grid, as a loose block has
 * moved by the time it is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "toys/TSoapSlasher/Scene.h"
#include "toys/TSoapSlasher/SoapBar.h"
#include "toys/TSoapSlasher/SoapGenerator.h"
#include "toys/TSoapSlasher/SoapMeshHelper.h"
#include "toys/TSoapSlasher/SoapPieces.h"
#include "toys/TSoapSlasher/SwordController.h"
#include "toys/TSoapSlasher/Tour.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace TSoapSlasher {
namespace {

using tb::Vector2;
using tb::Vector3;

// --- The bar as built: every size the generator draws from, and the rainbow bar's ---

struct BarSize {
    int numX, numZ;
};

class BarBuild : public ::testing::TestWithParam<BarSize> {};

// Works out for each cell which sides of the bar it lies on, then holds the world normals of its
// mesh against that, so a wrong turn in PlacementOf shows up as a rounded face pointing inward or
// into a neighbour.
TEST_P(BarBuild, FillsItsGridRoundedOnlyOutwardOnItsTwelveEdgesAndEightCorners) {
    const BarSize size = GetParam();
    toykit::ToySceneHarness toy({.managers = false});
    SoapPieceTemplate cube{PieceMesh(PieceKind::Cube)}, edge{PieceMesh(PieceKind::Edge)},
        corner{PieceMesh(PieceKind::Corner)};
    BarSpec spec;
    spec.numX = size.numX;
    spec.numZ = size.numZ;
    spec.cell = 0.1f;
    spec.cube = &cube;
    spec.edge = &edge;
    spec.corner = &corner;
    tb::Transform* bar = nullptr;
    toy.Load("bar", [&](tb::Scene&) {
        tb::SceneObject* container = tb::SceneObject::Create("SoapContainer");
        bar = BuildBar(container->GetTransform(), spec);
        auto* knife =
            tb::SceneObject::Create("Knife", &container->GetTransform())->AddComponent<SwordController>();
        // Initialize gives the pieces the names checked below, and they count layers from the top.
        knife->Initialize(bar, 0.0f);
    });
    ASSERT_EQ(bar->ChildCount(), 3);
    std::set<std::string> names;
    std::map<PieceKind, int> kinds;
    // The bounds start inside out, so the first cell replaces both ends.
    Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    const float s = spec.cell;
    for (int layer = 0; layer < 3; ++layer) {
        const tb::Transform* l = bar->GetChild(layer);
        ASSERT_EQ(l->ChildCount(), size.numX * size.numZ);
        const int y = 2 - layer;  // child 0 is the top layer
        for (int j = 0; j < l->ChildCount(); ++j) {
            const tb::Transform& piece = *l->GetChild(j);
            EXPECT_EQ(piece.Owner().Name(), "SoapPiece " + std::to_string(layer) + " " + std::to_string(j));
            names.insert(piece.Owner().Name());
            // Pieces run along z within each column: in the 6 by 8 bar, piece 17 is x = 2, z = 1.
            const int x = j / size.numZ, z = j % size.numZ;
            EXPECT_LT((piece.Position() - CellCentre(spec, x, y, z)).Magnitude(), 1e-5f);
            // The extent is taken from cell centres plus half a cell, so it measures the grid and
            // not the meshes.
            lo = Vector3::Min(lo, piece.Position() - Vector3::one() * (s * 0.5f));
            hi = Vector3::Max(hi, piece.Position() + Vector3::one() * (s * 0.5f));
            const PieceKind kind = PlacementOf(x, y, z, size.numX, 3, size.numZ).kind;
            ++kinds[kind];
            // Which sides of the bar this cell lies on.
            const Vector3 out(x == 0 ? -1.0f : (x == size.numX - 1 ? 1.0f : 0.0f),
                              y == 0 ? -1.0f : (y == 2 ? 1.0f : 0.0f),
                              z == 0 ? 1.0f : (z == size.numZ - 1 ? -1.0f : 0.0f));
            const tb::Mesh& mesh = *piece.Owner().GetComponent<tb::MeshFilter>()->SharedMesh();
            int rounded = 0;
            for (size_t v = 0; v < mesh.Vertices().size(); ++v) {
                const Vector3 n = piece.TransformDirection(mesh.Normals()[v]).Normalized();
                // A flat face's normal has one component that is not near zero once the piece is
                // turned by quarter turns; a normal on a rounding has two or three.
                const int axes =
                    (std::fabs(n.x) > 1e-3f) + (std::fabs(n.y) > 1e-3f) + (std::fabs(n.z) > 1e-3f);
                if (axes < 2) continue;  // a flat face
                ++rounded;
                for (int a = 0; a < 3; ++a) {
                    // Along this axis the cell has a neighbour on both sides, so a normal leaning
                    // that way would open a groove inside the bar.
                    if (out[a] == 0.0f) {
                        ASSERT_NEAR(n[a], 0.0f, 1e-3f) << "a rounded face inside the bar, piece " << j;
                    } else {
                        ASSERT_GE(n[a] * out[a], -1e-3f) << "a rounded face turned inward, piece " << j;
                    }
                }
            }
            // The checks above run only on rounded normals, so an edge or corner with none would
            // pass them unseen without this line.
            EXPECT_EQ(rounded > 0, kind != PieceKind::Cube) << "piece " << j;
        }
    }
    // The set drops repeats, so a full count means that no two pieces share a name.
    EXPECT_EQ(names.size(), static_cast<size_t>(3 * size.numX * size.numZ));
    EXPECT_EQ(kinds[PieceKind::Corner], 8);
    // Four edges run along x and four along z, each without its two corner cells, and the one
    // middle layer adds four upright cells: 16 + 24 + 4 = 44 for 6 by 8.
    EXPECT_EQ(kinds[PieceKind::Edge], 4 * (size.numX - 2) + 4 * (size.numZ - 2) + 4);
    // Centred on its parent, standing on it, numX × 3 × numZ cells.
    EXPECT_NEAR(lo.x, -hi.x, 1e-4f);
    EXPECT_NEAR(lo.z, -hi.z, 1e-4f);
    // The bar stands on its parent's origin in y, while x and z are centred on it.
    EXPECT_NEAR(lo.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hi.x - lo.x, s * size.numX, 1e-4f);
    EXPECT_NEAR(hi.y - lo.y, s * 3, 1e-4f);
    EXPECT_NEAR(hi.z - lo.z, s * size.numZ, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BarBuild,
                         ::testing::Values(BarSize{6, 8}, BarSize{13, 13}, BarSize{9, 12}, BarSize{6, 10}),
                         [](const ::testing::TestParamInfo<BarSize>& p) {
                             return tb::test::ParamName(std::to_string(p.param.numX) + "x" +
                                                        std::to_string(p.param.numZ));
                         });

// --- The splitter ---

// A cube of side 2 whose faces are 2 × 2 grids, offset by `at`: no triangle crosses a half.
std::shared_ptr<tb::Mesh> GridCube(Vector3 at) {
    // Each face gets nine points of its own, shared with no other face, and four squares of two
    // triangles, which makes 48 triangles for the cube.
    auto mesh = tb::Mesh::Create("GridCube");
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {0.0f, 2.0f}) {
            // The other two axes in cyclic order; they span the face.
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            const uint32_t first = static_cast<uint32_t>(v.size());
            for (int i = 0; i <= 2; ++i) {
                for (int k = 0; k <= 2; ++k) {
                    Vector3 p;
                    p[axis] = side;
                    p[u] = static_cast<float>(i);
                    p[w] = static_cast<float>(k);
                    v.push_back(p + at);
                }
            }
            for (int i = 0; i < 2; ++i) {
                for (int k = 0; k < 2; ++k) {
                    // Points lie three to a row, so a + 3 is the next row. On the first face i =
                    // 1, k = 0 gives a = 3 and the triangles 3, 6, 7 and 3, 7, 4.
                    const uint32_t a = first + static_cast<uint32_t>(i * 3 + k);
                    t.insert(t.end(), {a, a + 3, a + 4, a, a + 4, a + 1});
                }
            }
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

// The offsets put the origin at a corner of the cube, at its centre and outside it, so a split
// that measured from the pivot instead of the bounds would fail.
TEST(SoapMeshHelper, KeepsEveryTriangleOfAGridAlignedCubeWhereverItsPivotIs) {
    for (const Vector3 at : {Vector3::zero(), Vector3(-1, -1, -1), Vector3(3, -7, 0.5f)}) {
        const auto blocks = SoapMeshHelper::Split(*GridCube(at));
        size_t triangles = 0;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                for (int k = 0; k < 2; ++k) {
                    const tb::Mesh& block = *blocks[i][j][k];
                    // Each block has a corner of the cube, where three faces meet, with two
                    // triangles from each: 6 triangles, 18 indices.
                    EXPECT_EQ(block.Triangles().size(), 18u) << "a quarter of three faces in every block";
                    triangles += block.Triangles().size() / 3;
                    // Each block's points lie in its own octant of the cube.
                    for (const Vector3& p : block.Vertices()) {
                        // With the offset taken off, block i spans i to i + 1 on x, and j does the
                        // same on y.
                        const Vector3 q = p - at;
                        EXPECT_GE(q.x, static_cast<float>(i) - 1e-5f);
                        EXPECT_LE(q.x, static_cast<float>(i) + 1.0f + 1e-5f);
                        EXPECT_GE(q.y, static_cast<float>(j) - 1e-5f);
                        EXPECT_LE(q.y, static_cast<float>(j) + 1.0f + 1e-5f);
                    }
                    EXPECT_EQ(block.Normals().size(), block.Vertices().size());
                }
            }
        }
        // The total equals the cube's own 48, so nothing is lost or counted twice where triangles
        // touch a dividing plane.
        EXPECT_EQ(triangles, 48u) << "at " << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST(SoapMeshHelper, DropsATriangleThatCrossesAHalfAndReplacesItsTarget) {
    auto mesh = GridCube({});
    std::vector<uint32_t> t = mesh->Triangles();
    // From the near bottom corner across the middle of the bottom face.
    t.insert(t.end(), {0u, 8u, 2u});
    // The added triangle's corners lie in the boxes of three different blocks and no box holds
    // them all, so Split has to leave it out.
    mesh->SetTriangles(std::move(t));
    size_t triangles = 0;
    for (const auto& plane : SoapMeshHelper::Split(*mesh)) {
        for (const auto& row : plane) {
            for (const auto& block : row) triangles += block->Triangles().size() / 3;
        }
    }
    EXPECT_EQ(triangles, 48u);

    toykit::ToySceneHarness toy({.managers = false});
    toy.Load("helper", [mesh](tb::Scene&) {
        tb::SceneObject* target = tb::SceneObject::Create("Target");
        target->AddComponent<tb::MeshFilter>()->SetSharedMesh(mesh);
        tb::SceneObject::Create("Helper")->AddComponent<SoapMeshHelper>()->target = target;
    });
    // The helper does its work in Start, so one frame is enough for the target to be replaced.
    toy.Step();
    EXPECT_EQ(tb::FindObject("Target"), nullptr);
    EXPECT_NE(tb::FindObject("Block 1 1 1"), nullptr);
}

// --- The toy ---

class SoapTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(int numX = 8, int numZ = 9, bool rainbow = false) {
        toy.Load("TSoapSlasher", [numX, numZ, rainbow](tb::Scene& scene) {
            BuildScene(scene);
            // Set while the scene is being built, so that the first bar already has the forced
            // size.
            tb::FindObject("SoapGenerator")->GetComponent<SoapGenerator>()->forceNext =
                SoapGenerator::Forced{numX, numZ, rainbow};
        });
        // The phone lies flat, and the pointer has been up: the first knife takes presses.
        toy.Tilt({0.0f, 0.0f, -1.0f});
        // With no press, this frame's Update calls PointerUp, which sets activated; until then
        // PointerDown returns at once.
        toy.Step();
    }
    SoapGenerator& Generator() { return *SoapGenerator::instance.Get(); }
    // Looks up the newest knife on each call. A reference kept from an earlier call stays with its
    // own bar after a new one is made.
    SwordController& Knife() { return *SwordController::instance.Get(); }
    // Counts the layer's present children, so the index matches the piece's name only until a
    // fallen piece of that layer has been destroyed.
    tb::Transform& Piece(int layer, int index) { return *Knife().soap->GetChild(layer)->GetChild(index); }
    bool Loose(int layer, int index) {
        // Release makes a block's body non-kinematic, which is what marks it as cut here.
        return !Piece(layer, index).Owner().GetComponent<tb::Rigidbody>()->IsKinematic();
    }
    int LooseCount(int layer) {
        int n = 0;
        for (int j = 0; j < Knife().soap->GetChild(layer)->ChildCount(); ++j) n += Loose(layer, j) ? 1 : 0;
        return n;
    }
    Vector2 Screen(Vector3 world) { return toy.ScreenPointOf(world); }
    // A drag of the knife from `fromZ` to `toZ` at its own x, `steps` frames.
    void Stroke(float fromZ, float toZ, int steps = 16) {
        const Vector3 k = Knife().GetTransform().Position();
        // The knife moves by the pointer's change and does not jump to it, so the first point only
        // has to hit something the grabbing ray can find.
        const Vector2 a = Screen({k.x, 0.0f, fromZ}), b = Screen({k.x, 0.0f, toZ});
        toy.Drag(a, b, steps);
        toy.Step(2);
    }
    // Cuts every intact piece of the layer in play, as a stroke over each would.
    void CutLayer() {
        SwordController& knife = Knife();
        // Kept apart from the knife because the last cut of the last layer moves layerIndex past
        // the end while the loop still has its condition to test.
        const int layer = knife.layerIndex;
        // TryCut refuses every piece unless the knife is being drawn toward the player. The flag
        // stays set afterwards, so a later move can cut through SweepCut too.
        knife.knifeGoingDown = true;
        tb::Transform* bar = knife.soap.Get();
        for (int j = 0; j < bar->GetChild(layer)->ChildCount(); ++j)
            knife.TryCut(*bar->GetChild(layer)->GetChild(j));
    }
    void MoveKnifeTo(float z) {
        tb::Transform& t = Knife().GetTransform();
        // Only z changes; the step then lets Update drop a waiting knife to the next layer if it
        // is far enough back.
        t.SetPosition({t.Position().x, t.Position().y, z});
        toy.Step();
    }
};

TEST_F(SoapTest, OnlyADownStrokeCutsAndOnlyTheLayerInPlayUnderTheBlade) {
    Load();
    SwordController& knife = Knife();
    EXPECT_EQ(knife.layerIndex, 0);
    EXPECT_NEAR(knife.GetTransform().Position().y, Piece(0, 0).Position().y, 1e-5f);
    const float far = knife.GetTransform().Position().z;
    ASSERT_GT(far, knife.highestZ);

    // Up the screen (away from the player) through the bar's near half: nothing.
    knife.GetTransform().SetPosition({0.0f, knife.GetTransform().Position().y, -0.6f});
    // While the pointer climbs the screen knifeGoingDown is false, and SweepCut returns before it
    // tests a block.
    Stroke(-0.6f, far);
    EXPECT_EQ(LooseCount(0), 0);

    // Toward the player: the blocks under the blade's two cells, every row of them.
    Stroke(far, -0.8f);
    const float s = Generator().CellSize();
    int under = 0;
    for (int j = 0; j < 8 * 9; ++j) {
        // The cell's place in the grid tells where the block stood, since a loose one has already
        // been pushed away.
        const Vector3 cell = CellCentre({.numX = 8, .numZ = 9, .cell = s}, j / 9, 2, j % 9);
        if (Loose(0, j)) {
            // At its default the blade reaches one cell to either side and a block is tested with
            // a half width of 0.45, so a cut block's centre is within 1.45 cells.
            EXPECT_LT(std::fabs(cell.x - knife.GetTransform().Position().x), 1.5f * s) << "piece " << j;
            ++under;
        }
    }
    EXPECT_GE(under, 2 * 9);
    EXPECT_EQ(knife.intactCount[0], 8 * 9 - under);
    EXPECT_EQ(LooseCount(1), 0);
    EXPECT_EQ(LooseCount(2), 0);
}

// The push is a world force away from the bar's middle, whichever way the block is turned: the
// four top corners (each turned its own way) fly off their own corners.
TEST_F(SoapTest, ALooseBlockIsPushedOutwardInTheWorld) {
    Load();
    SwordController& knife = Knife();
    MoveKnifeTo(1.45f);
    const float s = Generator().CellSize();
    const BarSpec spec{.numX = 8, .numZ = 9, .cell = s};
    struct Corner {
        int x, z;
    };
    std::vector<std::pair<int, Vector3>> corners;
    for (const Corner c : {Corner{0, 0}, Corner{7, 0}, Corner{0, 8}, Corner{7, 8}}) {
        // With nine rows to a column, the corner at x = 7, z = 8 is piece 71.
        const int j = c.x * 9 + c.z;
        knife.knifeGoingDown = true;
        ASSERT_TRUE(knife.TryCut(Piece(0, j)));
        corners.emplace_back(j, CellCentre(spec, c.x, 2, c.z));
    }
    // Cleared so that the sweep cuts nothing more while the four blocks fly.
    knife.knifeGoingDown = false;
    toy.StepSeconds(0.3f);
    for (const auto& [j, from] : corners) {
        const Vector3 moved = Piece(0, j).Position() - from;
        // The product is positive only if the block moved toward the side of the middle it started
        // on.
        EXPECT_GT(moved.x * from.x, 0.0f) << "piece " << j;
        EXPECT_GT(moved.z * from.z, 0.0f) << "piece " << j;
    }
}

TEST_F(SoapTest, AFastStrokeCutsEveryRowItCrossesBetweenTwoSteps) {
    Load();
    const float far = Knife().GetTransform().Position().z;
    // Two frames for the whole drag make each move span several rows; only a sweep from the last
    // position to the present one meets them all.
    Stroke(far, -1.0f, 2);
    EXPECT_GE(LooseCount(0), 2 * 9) << "rows were skipped";
}

TEST_F(SoapTest, TheKnifeWaitsBehindTheBarAndTheLastLayerBringsANewBarAtOnce) {
    Load();
    SwordController& knife = Knife();
    // In front of the release threshold, so that finishing the layer leaves the knife waiting.
    MoveKnifeTo(-0.5f);
    CutLayer();
    toy.Step();
    EXPECT_TRUE(knife.WaitingForReach());
    EXPECT_EQ(knife.layerIndex, 0);
    MoveKnifeTo(knife.ReleaseThreshold() - 0.02f);
    EXPECT_EQ(knife.layerIndex, 0);
    // The test in Update includes the threshold itself, so reaching it exactly is enough.
    MoveKnifeTo(knife.ReleaseThreshold());
    EXPECT_EQ(knife.layerIndex, 1);
    EXPECT_NEAR(knife.GetTransform().Position().y, Piece(1, 0).Position().y, 1e-5f);

    MoveKnifeTo(knife.ReleaseThreshold() + 0.01f);
    CutLayer();
    MoveKnifeTo(knife.ReleaseThreshold() + 0.01f);
    EXPECT_EQ(knife.layerIndex, 2);
    MoveKnifeTo(-0.9f);
    // A Ref can be asked later whether the knife still exists, which the plain reference cannot.
    const tb::Ref<SwordController> first(&knife);
    CutLayer();
    // No frame has passed since the cut: the last Release calls NextLayer, which asks the
    // generator for a bar directly.
    EXPECT_EQ(Generator().BarsMade(), 2) << "without waiting for the knife";
    EXPECT_NE(SwordController::instance.Get(), first.Get());
    // The old bar slides out with its knife and blocks and is gone.
    toy.StepSeconds(2.6f);
    EXPECT_FALSE(first);
    EXPECT_NEAR(Generator().curO->Position().x, 0.0f, 1e-4f) << "the new bar has slid in";
}

TEST_F(SoapTest, ADeepBarLetsTheKnifeGoAtTheFarthestItReaches) {
    Load();
    SwordController& knife = Knife();
    // Without the cap the threshold would be 1.8, which the clamp at 1.5 keeps the knife from ever
    // reaching.
    knife.highestZ = 1.7f;  // past the knife's reach
    EXPECT_FLOAT_EQ(knife.ReleaseThreshold(), SwordController::kReachFar);
    MoveKnifeTo(0.0f);
    CutLayer();
    // Dragged as far back as it goes: the clamp holds it at its reach, which is enough.
    Stroke(0.0f, 3.0f);
    EXPECT_FLOAT_EQ(knife.GetTransform().Position().z, SwordController::kReachFar);
    EXPECT_EQ(knife.layerIndex, 1);
}

TEST_F(SoapTest, AnOldBarsBlockNeverMarksTheNewBar) {
    Load(6, 8);
    for (int layer = 0; layer < 3; ++layer) {
        // This is past the bar's release threshold, so from the second round on the move also
        // takes the knife down a layer.
        MoveKnifeTo(1.4f);
        CutLayer();
    }
    ASSERT_EQ(Generator().BarsMade(), 2);
    tb::SceneObject* old = tb::FindObject("SoapContainer/Soap/Layer 1/SoapPiece 0 3");
    ASSERT_NE(old, nullptr);
    SwordController& knife = Knife();
    // Both bars use the same piece names, so this makes sure that the lookup found the old one.
    ASSERT_NE(old->GetTransform().Parent()->Parent(), knife.soap.Get());
    // Set so that the stroke's direction cannot be the reason for the refusal.
    knife.knifeGoingDown = true;
    EXPECT_FALSE(knife.TryCut(old->GetTransform()));
    EXPECT_FALSE(Loose(0, 3));
    EXPECT_EQ(knife.intactCount[0], knife.soap->GetChild(0)->ChildCount());
}

TEST_F(SoapTest, LooseBlocksThatFallPastTheTableAreGone) {
    Load();
    MoveKnifeTo(0.0f);
    Knife().knifeGoingDown = true;
    ASSERT_TRUE(Knife().TryCut(Piece(0, 5)));
    Knife().knifeGoingDown = false;
    // Taken before the piece goes, because Piece(0, 5) would name its neighbour afterwards.
    const tb::Ref<tb::SceneObject> piece(&Piece(0, 5).Owner());
    // Just below kFloor, where DropFallenPieces destroys it.
    piece->GetComponent<tb::Rigidbody>()->SetPosition({5.0f, -3.2f, 0.0f});
    toy.Step(2);
    EXPECT_FALSE(piece);
    // The count went down at the cut, from 72 to 71, and removing the object must not change it
    // again.
    EXPECT_EQ(Knife().intactCount[0], 8 * 9 - 1) << "counts are not thrown by the gap";
}

TEST(SoapTilt, GravityFollowsThePhoneAtStrengthFourAndFallsStraightDownWithoutAReading) {
    struct Case {
        const char* name;
        Vector3 reading, expected;
    };
    // Scales the tilted reading, whose length is about 0.995, to strength 4. The expected vector
    // also swaps y and z, as TiltGravity does.
    const float k = 4.0f / std::sqrt(0.5f * 0.5f + 0.5f * 0.5f + 0.7f * 0.7f);
    const Case cases[] = {
        {"flat", {0, 0, -1}, {0, -4, 0}},
        {"upright", {0, -1, 0}, {0, 0, -4}},
        {"tilted", {0.5f, -0.5f, -0.7f}, {0.5f * k, -0.7f * k, -0.5f * k}},
        {"zero", {0, 0, 0}, {0, -4, 0}},
        {"tiny", {1e-7f, 0, 0}, {0, -4, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 g = SwordController::TiltGravity(c.reading);
        EXPECT_LT((g - c.expected).Magnitude(), 1e-4f) << c.name;
        EXPECT_NEAR(g.Magnitude(), 4.0f, 1e-4f) << c.name;
    }

    toykit::ToySceneHarness toy;
    toy.Load("TSoapSlasher", BuildScene);
    ASSERT_TRUE(toy.Tilt({0.5f, -0.5f, -0.7f}));
    toy.Step();
    EXPECT_LT((tb::Physics::Gravity() - cases[2].expected).Magnitude(), 1e-4f);
    // Gravity belongs to the physics as a whole, so a toy that changes it must not leave it tilted
    // for the next scene.
    toy.Load("Empty", [](tb::Scene&) {});
    EXPECT_LT((tb::Physics::Gravity() - Vector3(0, -9.81f, 0)).Magnitude(), 1e-5f) << "gravity is back";
}

TEST_F(SoapTest, ACutBuzzesOnceAndScrapesAWhileUnderTheSwitches) {
    Load();
    tb::AudioSource& scrape = *Knife().audioSource.Get();
    const float far = Knife().GetTransform().Position().z;
    toy.ClearRecords();
    const size_t before = tb::Haptics::Record().Count(tb::HapticKind::Vibrate);
    Stroke(far, -0.8f, 40);
    const size_t buzzes = tb::Haptics::Record().Count(tb::HapticKind::Vibrate) - before;
    const int cut = LooseCount(0);
    EXPECT_GT(buzzes, 0u);
    EXPECT_LE(buzzes, static_cast<size_t>(cut));
    // The blade is wide enough to free blocks side by side in one step, and Release buzzes once
    // per frame at most.
    EXPECT_LT(buzzes, static_cast<size_t>(cut)) << "two blocks cut in one step buzz once";
    toy.StepSeconds(0.5f);
    // An exact zero can be expected because FollowVolume snaps to it once the fading volume is
    // below 0.002.
    EXPECT_EQ(scrape.Volume(), 0.0f) << "the scrape dies away after the cut";
    // The source loops from Start on, and silence between cuts is only its volume.
    EXPECT_TRUE(scrape.IsPlaying());

    toy.Settings()->SetIsVibration(false);
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(scrape.Mute());
    const size_t quiet = tb::Haptics::Record().Count(tb::HapticKind::Vibrate);
    // Moved sideways and back behind the bar, so that the second stroke meets blocks the first
    // left standing.
    Knife().GetTransform().SetPosition({0.3f, Knife().GetTransform().Position().y, far});
    Stroke(far, -0.8f, 40);
    // Shows that the stroke did cut, so the unchanged buzz count below comes from the switch.
    EXPECT_GT(LooseCount(0), cut);
    EXPECT_EQ(tb::Haptics::Record().Count(tb::HapticKind::Vibrate), quiet);
    EXPECT_TRUE(scrape.Mute());
}

// The tour's block as the driver plays it (its picture left out): three strokes through the top
// layer, with the phone tilted toward the player.
TEST_F(SoapTest, TheToursStrokesCutTheTopLayerOnly) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    // Three strokes of at least one full column of nine rows each.
    EXPECT_GE(LooseCount(0), 3 * 9);
    EXPECT_EQ(LooseCount(1) + LooseCount(2), 0);
    // The player is on the side of negative z.
    EXPECT_LT(tb::Physics::Gravity().z, -1.0f) << "blocks slide toward the player";
}

TEST(SoapScene, MissingTemplatesAreLoggedAndTheToyStillRuns) {
    tb::ScopedLogCapture log;
    // Made after the log capture, so errors from loading are caught as well.
    toykit::ToySceneHarness toy;
    toy.Load("TSoapSlasher", [](tb::Scene& scene) {
        BuildScene(scene);
        auto* generator = tb::FindObject("SoapGenerator")->GetComponent<SoapGenerator>();
        // Two separate things are taken away, the edge's mesh and the knife, which is why at least
        // two errors are expected.
        generator->edge.mesh = nullptr;
        generator->knife = tb::Prefab();
    });
    toy.StepSeconds(0.5f);
    EXPECT_GE(log.Count(tb::LogLevel::Error, "TSoapSlasher"), 2u);
    const tb::SceneObject* bar = tb::FindObject("SoapContainer/Soap");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetTransform().ChildCount(), 3);
    // Nothing is checked after this: the drag only has to run through with no knife prefab set.
    toy.Drag({270, 700}, {270, 200}, 10);
}

}  // namespace
}  // namespace TSoapSlasher
