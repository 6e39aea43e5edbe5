/*
 * Checks the engine's rotation conventions, its rounding and clamping to int, colour parsing,
 * curves and gradients, and the separation of the random streams. Rotations are compared by where
 * they send the axes, because different angles can describe the same rotation.
 */
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Space, YawTurnsRightAndPitchLooksDown) {
    ExpectNear(FromEuler({0, 90, 0}) * Forward, Right);
    ExpectNear(FromEuler({90, 0, 0}) * Forward, -Up);
    // Roll is applied first, then pitch, then yaw.
    const Quat q = FromEuler({30, 45, 60});
    // In a quaternion product the rightmost factor acts on the vector first, so the roll about
    // Forward stands last.
    const Quat expected = AngleAxis(45, Up) * AngleAxis(30, Right) * AngleAxis(60, Forward);
    ExpectNear(q * Right, expected * Right);
    ExpectNear(q * Up, expected * Up);
}

TEST(Space, EulerAnglesReadBackInZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {0, 270, 0}, {45, 180, 5}, {0, 0, 0}};
    for (Vec3 e : cases) {
        const Vec3 back = ToEuler(FromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Angles may come back in another form, such as -10 as 350, so the rotations are compared
        // instead. Forward and Up together fix a whole rotation; Forward alone would miss a wrong
        // roll.
        ExpectNear(FromEuler(back) * Forward, FromEuler(e) * Forward);
        ExpectNear(FromEuler(back) * Up, FromEuler(e) * Up);
    }
}

TEST(Space, LookRotationAndSignedAngle) {
    ExpectNear(LookRotation({1, 0, 0}) * Forward, Right);
    ExpectNear(LookRotation({0, 0, -1}) * Up, Up);
    EXPECT_NEAR(SignedAngle(Forward, Right, Up), 90, 1e-3);
    EXPECT_NEAR(SignedAngle(Right, Forward, Up), -90, 1e-3);
}

TEST(Maths, RoundToIntRoundsHalvesToEven) {
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-1.5f), -2);
    EXPECT_EQ(RoundToInt(2.6f), 3);
}

TEST(Maths, AWholeNumberBeyondAnIntIsItsNearestEndOnEveryProcessor) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // Converting an out-of-range double or a NaN to int is undefined in C++, so the limits have to
    // be applied before the cast. Values in range drop their fraction towards zero, as -7.9 to -7,
    // and NaN becomes 0.
    const std::pair<double, int> cases[] = {{3.0e9, most},
                                            {-3.0e9, least},
                                            {2147483647.0, most},
                                            {1e300, most},
                                            {-2147483648.0, least},
                                            {-7.9, -7},
                                            {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ClampToInt(value), expected) << value;
    EXPECT_EQ(RoundToInt(3.0e9f), most);
    EXPECT_EQ(RoundToInt(-3.0e9f), least);
}

TEST(Maths, ColourFromHex) {
    EXPECT_EQ(Color::Hex("#FF0000"), Color::Rgb(1, 0, 0));
    // With eight digits the last pair is alpha: 80 in hex is 128, hence 128/255.
    EXPECT_NEAR(Color::Hex("#1FB0A080").a, 128.0f / 255.0f, 1e-6);
    // Text that isn't a colour gives magenta rather than an error.
    EXPECT_EQ(Color::Hex("nonsense"), Color::Rgb(1, 0, 1));
}

TEST(Curves, HermiteCurveAndGradient) {
    const Curve line = Curve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(1), 2, 1e-5);
    // Outside its keys the curve holds the end value: carrying on the slope of 2 would give -2
    // here and 6 at time 3.
    EXPECT_NEAR(line.Evaluate(-1), 0, 1e-5);
    EXPECT_NEAR(line.Evaluate(3), 4, 1e-5);
    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);

    const Gradient g = Gradient::Between(Color::Rgb(0, 0, 0, 0), Color::Rgb(1, 1, 1, 1));
    EXPECT_NEAR(g.Evaluate(0.25f).r, 0.25f, 1e-5);
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.25f, 1e-5);
}

TEST(Random, WhatOnlyTheSensesMeetDrawsFromAStreamOfItsOwn) {
    engine::Random::Seed(7);
    const float first = engine::Random::Value();
    const int clip = engine::Random::SensoryRange(0, 1000);
    engine::Random::Seed(7);
    for (int i = 0; i < 5; ++i)
        (void)engine::Random::SensoryRange(0, 4); // sounds played, or not
    EXPECT_EQ(engine::Random::Value(), first) << "the game's own draws are untouched";
    // Seeding restarts the sensory stream too. The clip was first drawn after a Value() call and
    // is now drawn before one, so Value() must not advance that stream either.
    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::SensoryRange(0, 1000), clip) << "one seed, one run of sounds";
}
