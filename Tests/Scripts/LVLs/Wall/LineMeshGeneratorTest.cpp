/*
 * Feeds points to a ribbon generator and checks the points it keeps, the mesh it builds from them,
 * the smoothing of its end and its answer to a bad index.
 */
#include "Scripts/LVLs/Wall/Puzzle/LineMeshGenerator.h"

#include "Tests/Scripts/Level.h"

using VantorToolKit::LineMeshGenerator;
using VantorToolKit::Vec3;

class RibbonTest : public Level {
protected:
    // As the vertices expected below show, the ribbon reaches 0.25 above the line, 0.5 below it
    // and 10 deep.
    LineMeshGenerator line{0.25f, 0.5f, 10};
};

TEST_F(RibbonTest, BeginsWithTheSecondPointThatIsFarEnough) {
    line.Add({0, 0, 0});
    line.Add({0.75f, 0, 0});
    EXPECT_EQ(line.Count(), 0);

    line.Add({7, 0, 0});
    ASSERT_EQ(line.Count(), 8);
    EXPECT_EQ(line.mesh.vertices.Count(), line.VertexCount());
    // Eight points make seven spans of twelve indices, or 84. With six vertices to a point, vertex
    // 42 is the first of the last point.
    EXPECT_EQ(line.mesh.triangles.Count(), 84);
    const List<Vec3> last(line.mesh.vertices.end() - 6, line.mesh.vertices.end());
    EXPECT_EQ(last, (List<Vec3>{{7, 0.25f, 0}, {7, -0.5f, 0}, {7, 0, 0}, {7, 0.25f, 10}, {7, -0.5f, 10}, {7, 0, 10}}));
    EXPECT_NEAR(line.mesh.uv[42].y, 7.0f / 64, 1e-5f);

    EXPECT_EQ(line.GetProgressPosition(0), Vec3(0));
    EXPECT_NEAR(line.GetProgressPosition(0.5f).x, 3.5f, 1e-4f);
    EXPECT_NEAR(line.GetProgressPosition(1).x, 7, 1e-4f);

    line.Clear();
    EXPECT_TRUE(line.mesh.vertices.empty());
}

TEST_F(RibbonTest, ALongLineIsSmoothedOnlyAtItsEnd) {
    // The points zigzag between heights 0 and 2, so smoothing has corners to move.
    for (int i = 0; i < 12; ++i) line.Add({3 * i, i % 2 * 2, 0});
    const LineMeshGenerator before = line;
    line.Add({36, 5, 0});

    EXPECT_EQ(line.Count(), before.Count() + 5);
    // The curve's first sample lands on the fifteenth point from the end, and has no weight.
    for (int i = 0; i <= before.Count() - 15; ++i) EXPECT_EQ(line[i], before[i]);
    EXPECT_NE(line[before.Count() - 14], before[before.Count() - 14]);
    EXPECT_EQ(line[line.Count() - 1], Vec3(36, 5, 0));
}

TEST_F(RibbonTest, SurvivesDoublingBackAndBadIndices) {
    line.Add({0, 0, 0});
    line.Add({7, 0, 0});
    line.Set(7, {5.5f, 0, 0});
    // The way into this point runs forward by 1 and the way out runs back by 0.5. Setting it again
    // must still give a unit tangent, not one that cancels to zero.
    line.Set(6, line[6]);
    EXPECT_EQ(line.positions[6].tangent, Vec3(1, 0, 0));

    EXPECT_EQ(line[8], Vec3(0));
    EXPECT_NE(TakeErrors().find("Index out range: 8  from  8"), std::string::npos);
}
