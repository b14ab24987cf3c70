/*
 * Checks the easing curves by walking through the Curve values by number and calling ease() with a
 * time, a begin value, a change and a duration. Known points fix the shape of many curves, while
 * the endpoint, rescaling, continuity and zero-change tests go through the whole enumeration.
 * unit() reduces a call to the square from 0 to 1, so results read as fractions. The names are
 * tested for a round trip between curve and text.
 */
#include "platform/tween/easing.hpp"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace quenbalo::tween {
namespace {

// Counts on ElasticInOut being the last enumerator and on the values running from 0 without gaps;
// a curve added after it would escape the loops below.
constexpr int kCurveCount = static_cast<int>(Curve::ElasticInOut) + 1;

Curve curve_at(int i) {
    return static_cast<Curve>(i);
}

double unit(Curve curve, double u) {
    return ease(curve, u, 0.0, 1.0, 1.0);
}

TEST(Easing, EveryCurveStartsAtBeginAndEndsAtBeginPlusChange) {
    struct Span {
        double b, c, d;
    };
    for (const Span s : {Span{0.0, 1.0, 1.0}, Span{3.0, -5.0, 7.0}, Span{-120.0, 480.0, 60.0}}) {
        for (int i = 0; i < kCurveCount; ++i) {
            const Curve curve = curve_at(i);
            SCOPED_TRACE(std::string(curve_name(curve)) + " b=" + std::to_string(s.b));
            // The start must be exact, while the end may carry rounding error: with b = 3 and c =
            // -5 it has to come within 1e-9 of -2.
            EXPECT_EQ(ease(curve, 0.0, s.b, s.c, s.d), s.b);
            EXPECT_NEAR(ease(curve, s.d, s.b, s.c, s.d), s.b + s.c, 1e-9);
        }
    }
}

TEST(Easing, KnownValuesOnTheUnitSquare) {
    struct Case {
        Curve curve;
        double u;
        double expected;
    };
    // For the power curves, the first half of an in-out curve is the in curve at half size:
    // QuadInOut at 0.25 is half of QuadIn at 0.5, so 0.25 / 2 = 0.125. The second half mirrors it:
    // CubicInOut at 0.75 is 1 - 0.125 / 2 = 0.9375.
    const Case cases[] = {
        {Curve::Linear, 0.3, 0.3},
        {Curve::QuadIn, 0.5, 0.25},
        {Curve::QuadOut, 0.5, 0.75},
        {Curve::QuadInOut, 0.25, 0.125},
        {Curve::CubicIn, 0.5, 0.125},
        {Curve::CubicOut, 0.5, 0.875},
        {Curve::CubicInOut, 0.75, 0.9375},
        {Curve::QuartIn, 0.5, 0.0625},
        {Curve::QuartOut, 0.5, 0.9375},
        {Curve::QuintIn, 0.5, 0.03125},
        {Curve::QuintOut, 0.5, 0.96875},
        {Curve::QuintInOut, 0.25, 0.015625},
        {Curve::SineIn, 0.5, 1.0 - std::sqrt(0.5)},
        {Curve::SineOut, 0.5, std::sqrt(0.5)},
        {Curve::SineInOut, 0.25, (1.0 - std::sqrt(0.5)) / 2.0},
        {Curve::ExpoIn, 0.5, 1.0 / 32.0},
        {Curve::ExpoOut, 0.5, 31.0 / 32.0},
        {Curve::ExpoInOut, 0.25, 1.0 / 64.0},
        {Curve::CircIn, 0.5, 1.0 - std::sqrt(0.75)},
        {Curve::CircOut, 0.5, std::sqrt(0.75)},
        // Back dips below the start and overshoots the end; in-out uses the larger overshoot.
        {Curve::BackIn, 0.5, -0.0876975},
        {Curve::BackOut, 0.5, 1.0876975},
        {Curve::BackInOut, 0.25, -0.09968184375},
        // Each bounce arc touches the top at its breakpoint.
        {Curve::BounceOut, 1.0 / 2.75, 1.0},
        {Curve::BounceOut, 0.5, 0.765625},
        {Curve::BounceOut, 0.8, 0.94},
        {Curve::BounceOut, 0.95, 0.98453125},
        {Curve::BounceIn, 0.5, 0.234375},
        {Curve::BounceInOut, 0.25, 0.1171875},
        // Peaks of the elastic swing: period 0.3 of the duration, 0.45 for in-out.
        {Curve::ElasticOut, 0.15, 1.0 + std::exp2(-1.5)},
        {Curve::ElasticIn, 0.85, -std::exp2(-1.5)},
        {Curve::ElasticInOut, 0.6125, 1.0 + std::exp2(-2.25) / 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(curve_name(c.curve)) + " u=" + std::to_string(c.u));
        EXPECT_NEAR(unit(c.curve, c.u), c.expected, 1e-12);
    }
}

// Curve shape is relative to the duration: stretching b, c and d only rescales the unit curve.
TEST(Easing, BeginChangeAndDurationOnlyRescaleTheUnitCurve) {
    const double b = -2.0;
    const double c = 40.0;
    const double d = 25.0;
    for (int i = 0; i < kCurveCount; ++i) {
        const Curve curve = curve_at(i);
        SCOPED_TRACE(curve_name(curve));
        for (const double u : {0.1, 0.37, 0.5, 0.81, 0.99}) {
            // At u = 0.5 the time is 12.5, so QuadIn has to give -2 + 40 * 0.25 = 8.
            EXPECT_NEAR(ease(curve, u * d, b, c, d), b + c * unit(curve, u), 1e-9);
        }
    }
}

// A wrong breakpoint offset or a mismatched in-out half shows up as a jump.
TEST(Easing, EveryCurveIsContinuous) {
    constexpr int kSamples = 100000;
    for (int i = 0; i < kCurveCount; ++i) {
        const Curve curve = curve_at(i);
        SCOPED_TRACE(curve_name(curve));
        double previous = unit(curve, 0.0);
        for (int k = 1; k <= kSamples; ++k) {
            const double value = unit(curve, static_cast<double>(k) / kSamples);
            // The limit leaves room for steep but unbroken curves: CircOut rises by about sqrt(2 /
            // 100000) = 0.0045 in its first sample. ASSERT ends the test at the first jump, so a
            // broken curve is reported once.
            ASSERT_LT(std::abs(value - previous), 0.01) << "at u=" << k << "/" << kSamples;
            previous = value;
        }
    }
}

TEST(Easing, ZeroChangeStaysPut) {
    for (int i = 0; i < kCurveCount; ++i) {
        const Curve curve = curve_at(i);
        SCOPED_TRACE(curve_name(curve));
        // Overshoot scales with the change, so with a change of 0 even the back and elastic curves
        // must give exactly 7.5.
        EXPECT_EQ(ease(curve, 3.0, 7.5, 0.0, 10.0), 7.5);
    }
}

TEST(Easing, NamesRoundTripAndAreDistinct) {
    std::set<std::string_view> seen;
    for (int i = 0; i < kCurveCount; ++i) {
        const Curve curve = curve_at(i);
        const std::string_view name = curve_name(curve);
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(curve_from_name(name), curve) << name;
    }
    EXPECT_EQ(curve_name(Curve::ElasticInOut), "elastic_in_out");
    EXPECT_EQ(curve_from_name("quad_out"), Curve::QuadOut);
    // Lookup is case-sensitive, and an unknown name yields no value instead of a default curve.
    EXPECT_EQ(curve_from_name("Linear"), std::nullopt);
    EXPECT_EQ(curve_from_name(""), std::nullopt);
}

}  // namespace
}  // namespace quenbalo::tween
