/*
 * Checks how the 2D draw list packs quads and triangles into shared vertex and index arrays and
 * splits them into commands, and how it refuses bad indices and empty clips.
 */
#include <gtest/gtest.h>

#include "platform/base/ScopedLogCapture.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Texture2D.h"

namespace tb {
namespace {

TEST(DrawList2D, ConsecutiveCallsWithTheSameStateShareACommand) {
    DrawList2D list;
    auto tex = Texture2D::Create(4, 4);
    list.AddQuad(nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::red());
    list.AddQuad(nullptr, {20, 0, 10, 10}, {0, 0, 1, 1}, Color::blue());
    list.AddQuad(tex.get(), {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
    list.AddQuad(tex.get(), {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white(), Rect(0, 0, 5, 5));
    list.AddQuad(nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
    // The first two quads merge; the texture, the clip and the return to no texture each start a
    // new command. The last quad matches the first command's state but does not follow it
    // directly, so it cannot join it.
    ASSERT_EQ(list.CommandCount(), 4u);
    EXPECT_EQ(list.Commands()[0].indexCount, 12u);
    // Four quads of six indices come before the last command.
    EXPECT_EQ(list.Commands()[3].indexStart, 24u);
    EXPECT_EQ(list.Vertices().size(), 20u);
    // Vertex 4 opens the second quad. Colour is stored per vertex, so it does not split a command.
    EXPECT_EQ(list.Vertices()[4].color, Color::blue().ToRGBA8());
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.CommandCount(), 0u);
}

TEST(DrawList2D, IndicesAreOffsetPerCallAndBadOnesDropTheCall) {
    ScopedLogCapture logs;
    DrawList2D list;
    const Vertex2D v[3] = {
        {{0, 0}, {0, 0}, 0xFFFFFFFFu}, {{1, 0}, {1, 0}, 0xFFFFFFFFu}, {{0, 1}, {0, 1}, 0xFFFFFFFFu}};
    const uint16_t good[3] = {0, 1, 2};
    const uint16_t bad[3] = {0, 1, 3};
    list.AddTriangles(nullptr, v, good);
    list.AddTriangles(nullptr, v, good);
    list.AddTriangles(nullptr, v, bad);
    // The second call's indices are shifted by the three vertices already present. The third names
    // vertex 3 of a three-vertex array and adds no indices.
    EXPECT_EQ(list.Indices(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(logs.Count(LogLevel::Error, "past the end"), 1u);
    list.AddTriangles(nullptr, v, good, Rect(5, 5, 0, 10));
    EXPECT_EQ(list.Indices().size(), 6u) << "an empty clip shows nothing";
}

}  // namespace
}  // namespace tb
