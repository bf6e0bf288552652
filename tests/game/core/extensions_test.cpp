/*
 * Checks free helper functions on plain values, then the generated cylinder mesh and the random
 * points drawn from it. The helpers need no engine, so they use bare tests, while the mesh test
 * loads a scene to have the component build its mesh. The random generator is shared global state,
 * so the test of the chance roll seeds it again before each roll.
 */
#include "game/core/extensions.h"

#include "engine/base/random.h"
#include "engine/render/mesh.h"
#include "game/core/behaviours/procedural_cylinder.h"
#include "game/core/behaviours/select_random_mesh_points.h"
#include "game/core/json_date_time.h"
#include "support/engine_test.h"

namespace {

using namespace Utilities::Extensions;

TEST(ExtensionsTest, AnglesLeaveTheForbiddenBandByItsNearerEnd) {
    // The angle is first wrapped into one turn, so -10 becomes 350 and 750 becomes 30. Inside the
    // band the nearer end wins: 100 is 40 from 60 and 200 from 300. At 180 both are 120 away and
    // the lower end is taken.
    for (const auto& [angle, expected] : {std::pair{100, 60}, {250, 300}, {180, 60}, {-10, 350}, {30, 30}, {750, 30}}) {
        EXPECT_EQ(ClampEulerAngles(angle, 60, 300), expected) << angle;
    }
    EXPECT_EQ(ClampAngle(-400, -90, 90), -40);
}

TEST(ExtensionsTest, TextsAreGroupedAndCutAtCharacters) {
    EXPECT_EQ(AddDotsToNumber("1234567"), "1.234.567");
    EXPECT_EQ(AddDotsToNumber("123456"), "123.456");
    EXPECT_EQ(AddDotsToNumber(""), "");
    EXPECT_EQ(ClampString("aéîöz", 3, 1), "éîö");
    // A text that already fits the limit comes back whole, and the start offset of 1 is not
    // applied.
    EXPECT_EQ(ClampString("éîö", 3, 1), "éîö");
    // The emoji counts as two UTF-16 units, so the text has length 3. Cutting at 2 would split the
    // pair, so the whole character is dropped.
    EXPECT_EQ(ClampString("a😀", 2), "a");
}

TEST(ExtensionsTest, ASavedTimeCountsFrom1601AndTakesAnUnspecifiedKindAsUniversal) {
    EXPECT_EQ(Utilities::JsonDateTime(DateTime::FromParts(1601, 1, 1, 0, 0, 1)).value, TimeSpan::TicksPerSecond);
    EXPECT_ANY_THROW(Utilities::JsonDateTime(DateTime::FromParts(1600, 12, 31)));
}

TEST(ExtensionsTest, TheChanceRollDrawsOnceEvenWhenItsAnswerIsCertain) {
    ::Random::Seed(44);
    ::Random::Fraction();
    // This is the second number after seed 44. Seeing it again after a roll proves that the roll
    // took exactly one number; a shortcut for 0 or 100 percent would shift later random results.
    const float second = ::Random::Fraction();
    for (const float certain : {0.0f, 100.0f}) {
        ::Random::Seed(44);
        EXPECT_EQ(CalculateRngChange(certain), certain == 100);
        EXPECT_EQ(::Random::Fraction(), second) << certain;
    }
}

using MeshHelpersTest = EngineTest;

TEST_F(MeshHelpersTest, ACylindersCapsZigZagAndRandomPointsStayOnItsTriangles) {
    LoadScene("- {name: Post, ProceduralCylinder: {radialSegments: 5, heightSegments: 0}}");
    const Mesh& mesh = *On<ProceduralCylinder>("Post")->modelMesh;
    // Zero height segments count as one: 5 sides of 2 triangles and 2 caps of 3 make 16 triangles,
    // or 48 indices.
    ASSERT_EQ(mesh.indices.size(), 48u);
    EXPECT_THAT(std::span(mesh.indices).first(9), testing::ElementsAre(4, 0, 1, 4, 1, 2, 3, 4, 2));
    EXPECT_THAT(std::span(mesh.indices).last(3), testing::ElementsAre(8, 10, 9));
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 point = SelectRandomMeshPoints::GetRandomPointOnSurface(mesh);
        EXPECT_TRUE(point.WithY(0).Length() <= 0.501f && IsBetween(point.y, -0.001f, 1.001f));
    }
}

}  // namespace
