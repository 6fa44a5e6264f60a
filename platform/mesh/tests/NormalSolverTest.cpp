// The deformers' way through Mesh::RecalculateNormals (a dynamic mesh of many vertices): the plain
// loop's bits on a full solve, serial or parallel; solved again only around what moved; seams kept
// welded whichever way it ran.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/base/Jobs.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/NormalSolver.h"
#include "platform/mesh/ProceduralMesh.h"

namespace tb {
namespace {

// The same shape in a mesh that takes the plain loop (not dynamic), with the same welds.
std::vector<Vector3> PlainNormals(const Mesh& mesh, const std::vector<std::vector<uint32_t>>& welds = {}) {
    auto plain = Mesh::Create();
    plain->SetVertices(mesh.Vertices());
    plain->SetTriangles(mesh.Triangles());
    plain->SetNormalWelds(welds);
    plain->RecalculateNormals();
    return plain->Normals();
}

// Every vertex off its place by a little noise of its own.
void Ripple(std::vector<Vector3>& vertices, float amount) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float k = static_cast<float>(i);
        vertices[i] += Vector3(std::sin(k * 1.7f), std::cos(k * 2.3f), std::sin(k * 0.9f)) * amount;
    }
}

// The vertices within `radius` of `centre` pushed toward the middle, as a finger would.
void Dent(std::vector<Vector3>& vertices, Vector3 centre, float radius) {
    for (Vector3& v : vertices) {
        if ((v - centre).Magnitude() < radius) v *= 0.9f;
    }
}

std::shared_ptr<Mesh> DynamicBall() {
    auto mesh = ProceduralMesh::IcoSphere(0.5f, 4);  // 2,562 vertices: enough for the solver
    mesh->MarkDynamic();
    return mesh;
}

TEST(NormalSolver, AFullSolveGivesThePlainLoopsBitsSerialOrParallel) {
    for (const bool serial : {true, false}) {
        Jobs::SetSerial(serial);
        auto mesh = DynamicBall();
        Ripple(mesh->EditVertices(), 0.01f);
        mesh->RecalculateNormals();
        EXPECT_EQ(mesh->Normals(), PlainNormals(*mesh)) << (serial ? "serial" : "parallel");
    }
    Jobs::SetSerial(false);
}

TEST(NormalSolver, ADentIsSolvedAroundItselfAndMatchesAFullSolve) {
    auto mesh = ProceduralMesh::IcoSphere(0.5f, 4);
    std::vector<Vector3> vertices = mesh->Vertices();
    NormalSolver solver;
    std::vector<Vector3> normals;
    solver.Solve(vertices, mesh->Triangles(), 1, normals, true);
    EXPECT_EQ(solver.LastSolvedVertices(), vertices.size()) << "the first solve is a full one";

    Dent(vertices, {0, 0, -0.5f}, 0.12f);
    solver.Solve(vertices, mesh->Triangles(), 1, normals, true);
    EXPECT_GT(solver.LastSolvedVertices(), 0u);
    EXPECT_LT(solver.LastSolvedVertices(), vertices.size() / 10) << "only the dent's patch";
    auto check = Mesh::Create();
    check->SetVertices(vertices);
    check->SetTriangles(mesh->Triangles());
    EXPECT_EQ(normals, PlainNormals(*check)) << "the patch and the still rest are both exact";

    solver.Solve(vertices, mesh->Triangles(), 1, normals, true);
    EXPECT_EQ(solver.LastSolvedVertices(), 0u) << "nothing moved";
    Ripple(vertices, 0.001f);
    solver.Solve(vertices, mesh->Triangles(), 1, normals, true);
    EXPECT_EQ(solver.LastSolvedVertices(), vertices.size()) << "most of it moved: a full solve";
}

TEST(NormalSolver, MotionFarBelowAPixelWaitsUntilItAddsUp) {
    auto mesh = ProceduralMesh::IcoSphere(0.5f, 4);
    std::vector<Vector3> vertices = mesh->Vertices();
    NormalSolver solver;
    std::vector<Vector3> normals;
    solver.Solve(vertices, mesh->Triangles(), 1, normals, true);
    // A third of a millionth of the ball's size each time: solved at the fourth step, not before.
    int solvedAt = 0;
    for (int step = 1; step <= 4 && solvedAt == 0; ++step) {
        vertices[7].x += 0.34e-6f;
        solver.Solve(vertices, mesh->Triangles(), 1, normals, true);
        if (solver.LastSolvedVertices() > 0) solvedAt = step;
    }
    EXPECT_EQ(solvedAt, 3);
    // A new triangle list starts over.
    solver.Solve(vertices, mesh->Triangles(), 2, normals, true);
    EXPECT_EQ(solver.LastSolvedVertices(), vertices.size());
}

TEST(NormalSolver, WeldedSeamsGetOneNormalFullOrPartialAndNormalsSetFromOutsideAreNotKept) {
    auto mesh = ProceduralMesh::UvSphere(0.5f, 64, 40);  // a seam down one side and the poles' rings
    mesh->MarkDynamic();
    std::map<std::tuple<float, float, float>, std::vector<uint32_t>> byPosition;
    for (uint32_t i = 0; i < mesh->Vertices().size(); ++i) {
        const Vector3 v = mesh->Vertices()[i];
        byPosition[{v.x, v.y, v.z}].push_back(i);
    }
    std::vector<std::vector<uint32_t>> welds;
    for (auto& [position, group] : byPosition) {
        if (group.size() > 1) welds.push_back(group);
    }
    ASSERT_FALSE(welds.empty());
    mesh->SetNormalWelds(welds);

    Ripple(mesh->EditVertices(), 0.002f);
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->Normals(), PlainNormals(*mesh, welds));
    // A dent across the seam is solved around itself, and the seam stays one normal.
    Dent(mesh->EditVertices(), mesh->Vertices()[welds.front().front()], 0.1f);
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->Normals(), PlainNormals(*mesh, welds));
    for (const auto& group : welds) {
        for (uint32_t k : group) EXPECT_EQ(mesh->Normals()[k], mesh->Normals()[group.front()]);
    }

    mesh->SetNormals(std::vector<Vector3>(mesh->Vertices().size(), Vector3::up()));
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->Normals(), PlainNormals(*mesh, welds)) << "still vertices are solved again too";
}

TEST(NormalSolver, NormalsAskedForBeforeDrawAreMadeWhenFirstRead) {
    auto mesh = DynamicBall();
    mesh->RecalculateNormals();
    mesh->ClearDirty();
    Ripple(mesh->EditVertices(), 0.01f);
    mesh->ClearDirty();
    mesh->RecalculateNormalsBeforeDraw();
    EXPECT_TRUE(mesh->IsDirty(MeshArray::Normals)) << "the renderer uploads them";
    EXPECT_EQ(mesh->Normals(), PlainNormals(*mesh));
    // Normals set by hand win over a recalculation still pending.
    mesh->RecalculateNormalsBeforeDraw();
    mesh->SetNormals(std::vector<Vector3>(mesh->Vertices().size(), Vector3::right()));
    EXPECT_EQ(mesh->Normals().front(), Vector3::right());
}

}  // namespace
}  // namespace tb
