/*
 * Pins down the conventions and edge cases of the engine's basic values: directions, rotations,
 * random ranges, curves, number text and dates. Several tests run a table of inputs and expected
 * results through one loop, so a new case is a new row. No scene or fixture is needed, as the
 * tests call the functions directly.
 */
#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/data/curve.h"
#include "engine/data/yaml.h"

namespace {
constexpr float Close = 1e-3f;

TEST(BaseMaths, TheWorldIsLeftHandedWithPositivePitchDown) {
    EXPECT_LT(Distance(Rotation::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right), Close);
    EXPECT_LT(Distance(Rotation::Euler(90, 0, 0) * Vec3::Forward, Vec3::Down), Close);
    EXPECT_NEAR(SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90, Close);
    // Looking right and up by 45 degrees: yaw is 90, and since positive pitch looks down, -45
    // reads back as 315.
    EXPECT_LT(Distance(Rotation::Look({1, 1, 0}).EulerAngles(), {315, 90, 0}), Close);
}

TEST(BaseMaths, EulerAnglesReadBackWithinAFullTurn) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {}}, {{90, 40, 0}, {90, 40, 0}}};
    // Angles come back from 0 up to 360, so -10 reads 350 and 360 reads 0. At a pitch of 90, yaw
    // and roll turn about the same axis; the last row expects the whole turn as yaw.
    for (const auto& [written, read] : cases) EXPECT_LT(Distance(Rotation::Euler(written).EulerAngles(), read), 0.01f);
}

TEST(BaseMaths, DegenerateInputsAreHarmless) {
    constexpr Rotation allZero{0, 0, 0, 0};
    const Rotation turn = Rotation::Euler(10, 20, 30);
    // A rotation of four zeros acts as no turn at all.
    EXPECT_EQ(allZero * Vec3::Right, Vec3::Right);
    EXPECT_LT(Angle(allZero * turn, turn), Close);
    // A share of 7 is held to 1, so the result stops at `turn`.
    EXPECT_LT(Angle(Slerp(allZero, turn, 7), turn), Close);
    EXPECT_EQ(RotateTowards(Rotation::Identity, turn, 90), turn);
    EXPECT_EQ(Vec3::Zero.Normalized(), Vec3::Zero);
    EXPECT_EQ(Rotation::Look(Vec3::Zero), Rotation::Identity);
    // Straight up and exact opposites leave the turn's axis open, yet the direction must still
    // come out right.
    EXPECT_LT(Distance(Rotation::Look(Vec3::Up) * Vec3::Forward, Vec3::Up), Close);
    EXPECT_LT(Distance(Rotation::FromTo(Vec3::Up, Vec3::Down) * Vec3::Up, Vec3::Down), Close);
    EXPECT_EQ(Lerp(1.0f, 2.0f, NAN), 1);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30), INT32_MAX);

    // The z scale of 0 flattens space, so there is no full inverse; a point with z 0 must still
    // come back.
    const Affine flat = Affine::From({1, 2, 3}, turn, {2, -2, 0});
    EXPECT_LT(Distance(flat.Inverse().Point(flat.Point({4, 5, 0})), {4, 5, 0}), Close);
}

TEST(BaseMaths, IntegerRangesExcludeTheirTop) {
    // The first bound can be drawn and the second can't, even when reversed: 3 to 0 gives 3, 2 and
    // 1. Equal bounds give that value.
    const std::tuple<int32_t, int32_t, std::set<int32_t>> cases[] = {{0, 3, {0, 1, 2}}, {4, 4, {4}}, {3, 0, {1, 2, 3}}};
    RandomStream random(5);
    for (const auto& [bottom, top, expected] : cases) {
        std::set<int32_t> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(random.Range(bottom, top));
        EXPECT_EQ(drawn, expected);
    }
}

TEST(BaseMaths, CurvesClampLoopAndNeverOvershoot) {
    const std::tuple<const char*, float, float> cases[] = {
        {"[[0, 1], [2, 5]]", 1, 3},
        {"[[0, 1], [2, 5]]", 9, 5},
        {"{keys: [[0, 1], [2, 5]], wrap: Loop}", 2.5f, 2},
        {"{keys: [[0, 1], [2, 5]], wrap: PingPong}", 2.5f, 4},
        {"{keys: [0, 1, 1], smooth: true}", 0.6f, 1},
    };
    // At 2.5, Loop reads time 0.5, giving 1 + 0.5 * 2 = 2, while PingPong comes back to 1.5,
    // giving 4. The smooth curve must stay at 1 between two equal keys.
    for (const auto& [yaml, time, expected] : cases) {
        Curve curve;
        curve.Read(ReadYaml(yaml));
        EXPECT_NEAR(curve.Evaluate(time), expected, Close) << yaml;
    }
}

TEST(BaseFormats, Numbers) {
    EXPECT_EQ(FormatNumber(0.85f), "0.85");
    EXPECT_EQ(FormatNumber(1e-7f), "1E-07");
    EXPECT_EQ(FormatNumber(12345678.0f), "1.234568E+07");
    EXPECT_EQ(FormatGrouped(5), "05");
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(FormatGrouped(1234567, '.'), "1.234.567");
    EXPECT_FALSE(ParseInt("12x"));
    // One more than INT32_MAX: refused, not wrapped.
    EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(BaseFormats, DatesKeepTheirKind) {
    // Parsing and writing give back the same text, with all seven decimals, and with the Z only
    // where it was.
    for (const char* text : {"2024-02-29T23:59:58.1234567Z", "0001-01-01T00:00:00.0000000"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToText(), text);
    }
    // An offset makes the time Local; noon at +03:00 is 09:00 in UTC, and the weekday counts from
    // Sunday as 0.
    const DateTime local = DateTime::Parse("2026-03-04T12:00:00+03:00").value();
    EXPECT_EQ(local.kind, DateTime::Kind::Local);
    EXPECT_EQ(local.ToUtc().Format("yyyy-MM-dd HH:mm"), "2026-03-04 09:00");
    EXPECT_EQ(local.ToUtc().DayOfWeek(), 3);
    // File time counts steps of 100 nanoseconds from 1601, so the Unix epoch is already a large
    // number.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToFileTimeUtc(), 116'444'736'000'000'000);
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5").value().ToText(), "-1.02:03:04.5000000");
    for (const char* text : {"", "2026-02-30", "2026-03-04T25:00", "2026-03-04T10:00:00Zx"})
        EXPECT_FALSE(DateTime::Parse(text));
}
}  // namespace
