/*
 * Fixes the step-by-step timing of tweens, which write an owner's fields through the pointers in
 * Props. An immediate request made in step S writes its start value at once and first moves in
 * step S + 1. A delayed one leaves the field alone until it falls due, then takes over its channel
 * and advances in that same step. The fixture's step() hands a step number and the body's pointers
 * to advance(), and results are compared as exact doubles, since a landing must leave no rounding
 * error.
 */
#include "platform/tween/tween_set.hpp"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/tween/tween_request.hpp"

namespace quenbalo::tween {
namespace {

// The fields an entity lends to its tweens.
struct Body {
    double x = 0.0;
    double y = 0.0;
    double alpha = 1.0;
    double xscale = 1.0;
    double yscale = 1.0;
    double angle = 0.0;

    // The pointers refer to this object's own fields, so they stay valid when a test resets it
    // with body = Body{}, but must not outlive the body.
    Props props() { return Props{&x, &y, &alpha, &xscale, &yscale, &angle}; }
};

class TweenSetTest : public ::testing::Test {
  protected:
    void step(std::int64_t now) { set.advance(now, body.props()); }

    TweenSet set;
    Body body;
};

constexpr std::int64_t kS = 100;  // the step a test's requests are made in

TEST_F(TweenSetTest, DurationLandsExactlyOnTheEndValueOnItsStep) {
    struct Case {
        double duration;
        int landing;  // steps after the request
    };
    // A tween lands in the first whole step at or past its duration, and no sooner than one step
    // after the request: 14.907 lands at 15, while 0 and 0.5 land at 1.
    const Case cases[] = {{0.0, 1}, {0.5, 1}, {1.0, 1}, {2.0, 2}, {14.907, 15}, {20.0, 20}};
    for (const Case& c : cases) {
        // The request may come before this step's advance (a room's first entities) or after
        // it (any handler); either way it first moves in the next step.
        for (const bool before_advance : {true, false}) {
            SCOPED_TRACE("duration " + std::to_string(c.duration) +
                         (before_advance ? " before" : " after"));
            set.clear();
            body = Body{};
            if (!before_advance) step(kS);
            set.start(Channel::Rotate, {10.0, 0.0}, {50.0, 0.0}, c.duration, Curve::ElasticOut, kS,
                      body.props());
            EXPECT_EQ(body.angle, 10.0);
            // Advancing in the request's own step must not count as progress, or this order would
            // land one step early.
            if (before_advance) step(kS);
            EXPECT_EQ(body.angle, 10.0);
            for (int k = 1; k < c.landing; ++k) {
                step(kS + k);
                EXPECT_EQ(body.angle, ease(Curve::ElasticOut, k, 10.0, 40.0, c.duration));
                EXPECT_TRUE(set.running(Channel::Rotate));
            }
            step(kS + c.landing);
            // The end value itself is expected here, not a curve value: for 14.907 the count of 15
            // steps already lies past the duration.
            EXPECT_EQ(body.angle, 50.0);
            EXPECT_FALSE(set.running(Channel::Rotate));
            EXPECT_TRUE(set.idle());
            step(kS + c.landing + 1);
            EXPECT_EQ(body.angle, 50.0);
        }
    }
}

TEST_F(TweenSetTest, ChannelsRunSideBySideAndWriteOnlyTheirOwnFields) {
    set.start(Channel::Move, {0.0, 0.0}, {100.0, 200.0}, 4.0, Curve::Linear, kS, body.props());
    set.start(Channel::Fade, {1.0, 0.0}, {0.0, 0.0}, 2.0, Curve::Linear, kS, body.props());
    EXPECT_EQ(body.xscale, 1.0);
    EXPECT_EQ(body.angle, 0.0);
    set.start(Channel::Scale, {1.0, 1.0}, {4.0, 7.0}, 3.0, Curve::Linear, kS, body.props());
    set.start(Channel::Rotate, {0.0, 0.0}, {90.0, 0.0}, 1.0, Curve::Linear, kS, body.props());

    // One step is a quarter of Move, half of Fade, a third of Scale (1 + 3 / 3 = 2 and 1 + 6 / 3 =
    // 3) and the whole of Rotate.
    step(kS + 1);
    EXPECT_EQ(body.x, 25.0);
    EXPECT_EQ(body.y, 50.0);
    EXPECT_EQ(body.alpha, 0.5);
    EXPECT_EQ(body.xscale, 2.0);
    EXPECT_EQ(body.yscale, 3.0);
    EXPECT_EQ(body.angle, 90.0);
    EXPECT_FALSE(set.running(Channel::Rotate));
    EXPECT_TRUE(set.running(Channel::Move));

    step(kS + 2);
    EXPECT_EQ(body.x, 50.0);
    EXPECT_EQ(body.alpha, 0.0);
    EXPECT_EQ(body.xscale, 3.0);
    EXPECT_FALSE(set.running(Channel::Fade));
}

TEST_F(TweenSetTest, ImmediateRequestRestartsItsSlotFromTheStartValue) {
    set.start(Channel::Move, {0.0, 0.0}, {10.0, 10.0}, 10.0, Curve::Linear, kS, body.props());
    for (int k = 1; k <= 5; ++k)
        step(kS + k);
    EXPECT_EQ(body.x, 5.0);

    // A new start replaces the tween running in its channel: x jumps from 5 to 100, then moves by
    // 100 / 4 = 25 a step and lands at kS + 9. The old target of 10 for y is dropped.
    set.start(Channel::Move, {100.0, 0.0}, {200.0, 0.0}, 4.0, Curve::Linear, kS + 5, body.props());
    EXPECT_EQ(body.x, 100.0);
    step(kS + 6);
    EXPECT_EQ(body.x, 125.0);
    step(kS + 7);
    step(kS + 8);
    EXPECT_TRUE(set.running(Channel::Move));
    step(kS + 9);
    EXPECT_EQ(body.x, 200.0);
    EXPECT_EQ(body.y, 0.0);
    EXPECT_TRUE(set.idle());
}

// A bounce out and a delayed return: the return starts from its own start value, advances
// once in the step it falls due, and lands delay + duration - 1 steps after the request.
TEST_F(TweenSetTest, DelayedReturnLandsBackExactlyOnTime) {
    struct Case {
        double out;
        int delay;
        double back;
        int landing;
    };
    // Landing is delay + back - 1, so 20 + 20 - 1 = 39. In the last case the return falls due in
    // step 10, with the way out only half done, and takes over from it.
    const Case cases[] = {{20.0, 20, 20.0, 39}, {40.0, 40, 40.0, 79}, {20.0, 10, 20.0, 29}};
    const Curve curve = Curve::ElasticOut;
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        set.clear();
        body = Body{};
        set.start(Channel::Scale, {1.0, 1.0}, {1.2, 1.2}, c.out, curve, kS, body.props());
        set.start_delayed(Channel::Scale, {1.2, 1.2}, {1.0, 1.0}, c.back, curve, c.delay, kS);
        step(kS);  // the request step itself moves nothing
        EXPECT_EQ(body.xscale, 1.0);
        for (int k = 1; k < c.landing; ++k) {
            step(kS + k);
            double expected = 1.2;
            // The delay is tested first because in the last case both conditions hold from step 10
            // to 19, and there the return must win. The + 1 counts the advance made in the step it
            // falls due.
            if (k >= c.delay) {
                expected = ease(curve, k - c.delay + 1, 1.2, 1.0 - 1.2, c.back);
            } else if (k < c.out) {
                // The change is written as a subtraction because the comparison is exact and 1.2 -
                // 1.0 is not the same double as 0.2.
                expected = ease(curve, k, 1.0, 1.2 - 1.0, c.out);
            }
            ASSERT_EQ(body.xscale, expected) << "step " << k;
            ASSERT_EQ(body.yscale, expected) << "step " << k;
        }
        step(kS + c.landing);
        EXPECT_EQ(body.xscale, 1.0);
        EXPECT_EQ(body.yscale, 1.0);
        EXPECT_TRUE(set.idle());
    }
}

TEST_F(TweenSetTest, LaterRequestsNeverCancelAPendingStart) {
    set.start_delayed(Channel::Fade, {0.0, 0.0}, {1.0, 0.0}, 10.0, Curve::Linear, 5, kS);
    step(kS + 1);
    EXPECT_EQ(body.alpha, 1.0);  // untouched while waiting
    // A pending start does not count as running, yet it keeps the set from being idle.
    EXPECT_FALSE(set.running(Channel::Fade));
    EXPECT_FALSE(set.idle());

    step(kS + 2);
    set.start(Channel::Fade, {0.5, 0.0}, {0.7, 0.0}, 2.0, Curve::Linear, kS + 2, body.props());
    set.start_delayed(Channel::Fade, {3.0, 0.0}, {4.0, 0.0}, 1.0, Curve::Linear, 20, kS + 2);
    step(kS + 3);
    step(kS + 4);
    EXPECT_EQ(body.alpha, 0.7);
    step(kS + 5);
    // The first request falls due at kS + 5 and moves at once by 1 / 10, untouched by the
    // immediate tween that ended a step before. It lands at kS + 14 and its 1 holds until the
    // second pending start fires at kS + 22; being one step long, that one lands in the same step.
    EXPECT_EQ(body.alpha, 0.1);
    EXPECT_TRUE(set.running(Channel::Fade));
    for (int k = 6; k < 22; ++k)
        step(kS + k);
    EXPECT_EQ(body.alpha, 1.0);
    step(kS + 22);
    EXPECT_EQ(body.alpha, 4.0);
    EXPECT_TRUE(set.idle());
}

TEST_F(TweenSetTest, StartsDueTogetherFireInRequestOrderAndTheLastWins) {
    // An earlier start leaving the queue must not reorder the rest.
    set.start_delayed(Channel::Rotate, {0.0, 0.0}, {9.0, 0.0}, 1.0, Curve::Linear, 3, kS);
    set.start_delayed(Channel::Fade, {0.0, 0.0}, {1.0, 0.0}, 4.0, Curve::Linear, 10, kS);
    step(kS + 1);
    step(kS + 2);
    set.start_delayed(Channel::Move, {0.0, 0.0}, {4.0, 4.0}, 4.0, Curve::Linear, 8, kS + 2);
    set.start_delayed(Channel::Fade, {5.0, 0.0}, {6.0, 0.0}, 4.0, Curve::Linear, 8, kS + 2);
    // Four starts now share step kS + 10. If the gap left by Rotate were filled with the last
    // queue entry, this Move would fire before the other one, and x would end at 1 instead of 11.
    set.start_delayed(Channel::Move, {10.0, 10.0}, {14.0, 14.0}, 4.0, Curve::Linear, 8, kS + 2);

    for (int k = 3; k < 10; ++k)
        step(kS + k);
    EXPECT_EQ(body.angle, 9.0);
    EXPECT_EQ(body.alpha, 1.0);
    EXPECT_EQ(body.x, 0.0);

    step(kS + 10);
    EXPECT_EQ(body.alpha, 5.25);
    EXPECT_EQ(body.x, 11.0);
    EXPECT_EQ(body.y, 11.0);
}

TEST_F(TweenSetTest, ValuesOvershootUnclamped) {
    set.start(Channel::Move, {0.0, 0.0}, {100.0, 0.0}, 10.0, Curve::BackIn, kS, body.props());
    set.start(Channel::Fade, {0.0, 0.0}, {1.0, 0.0}, 10.0, Curve::ElasticOut, kS, body.props());
    step(kS + 1);
    EXPECT_LT(body.x, 0.0);
    EXPECT_EQ(body.x, ease(Curve::BackIn, 1.0, 0.0, 100.0, 10.0));
    step(kS + 2);
    EXPECT_GT(body.alpha, 1.0);
    EXPECT_EQ(body.alpha, ease(Curve::ElasticOut, 2.0, 0.0, 1.0, 10.0));
}

// A deactivated owner stops calling advance(); the set must carry on as if no time had passed.
TEST_F(TweenSetTest, FrozenSetResumesWhereItStopped) {
    TweenSet reference;
    Body ref;
    for (TweenSet* s : {&set, &reference}) {
        Body& b = s == &set ? body : ref;
        s->start(Channel::Fade, {0.0, 0.0}, {10.0, 0.0}, 10.0, Curve::QuadOut, 0, b.props());
        s->start_delayed(Channel::Scale, {0.0, 0.0}, {1.0, 1.0}, 2.0, Curve::Linear, 5, 0);
    }
    int frozen_now = 0;
    for (int calls = 1; calls <= 12; ++calls) {
        // Skipped steps must not use up the delay: the Scale start is due at step 5, yet on call
        // 4, when the step number is already 50, it still has to wait one more call.
        frozen_now = calls == 4 ? 50 : frozen_now + 1;  // steps 4 to 49 are skipped
        step(frozen_now);
        reference.advance(calls, ref.props());
        ASSERT_EQ(body.alpha, ref.alpha) << "call " << calls;
        ASSERT_EQ(body.xscale, ref.xscale) << "call " << calls;
    }
    EXPECT_EQ(body.alpha, 10.0);
    EXPECT_EQ(body.xscale, 1.0);
    EXPECT_TRUE(set.idle());
}

TEST_F(TweenSetTest, ClearDropsRunningAndPendingTweens) {
    set.start(Channel::Move, {0.0, 0.0}, {10.0, 10.0}, 10.0, Curve::Linear, kS, body.props());
    set.start_delayed(Channel::Fade, {0.0, 0.0}, {1.0, 0.0}, 1.0, Curve::Linear, 2, kS);
    step(kS + 1);
    set.clear();
    EXPECT_TRUE(set.idle());
    EXPECT_FALSE(set.running(Channel::Move));
    for (int k = 2; k < 20; ++k)
        step(kS + k);
    // x keeps the 10 / 10 = 1 from its only step: clearing neither finishes a tween nor puts the
    // field back.
    EXPECT_EQ(body.x, 1.0);
    EXPECT_EQ(body.alpha, 1.0);
}

TEST_F(TweenSetTest, DelayOfZeroOrLessIsAnImmediateRequest) {
    for (const int delay : {0, -3}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        set.clear();
        body = Body{};
        request(set, Channel::Fade, {0.0, 0.0}, {1.0, 0.0}, 2.0, Curve::Linear, delay, kS,
                body.props());
        EXPECT_EQ(body.alpha, 0.0);
        EXPECT_TRUE(set.running(Channel::Fade));

        // Called directly, a delay that has run out is an immediate request too.
        set.start_delayed(Channel::Move, {2.0, 0.0}, {8.0, 0.0}, 2.0, Curve::Linear, delay, kS,
                          body.props());
        EXPECT_EQ(body.x, 2.0);
        step(kS);
        EXPECT_EQ(body.x, 2.0);
        step(kS + 1);
        EXPECT_EQ(body.alpha, 0.5);
        EXPECT_EQ(body.x, 5.0);
        step(kS + 2);
        EXPECT_EQ(body.alpha, 1.0);
        EXPECT_EQ(body.x, 8.0);
    }
    request(set, Channel::Fade, {0.0, 0.0}, {1.0, 0.0}, 2.0, Curve::Linear, 1, kS + 3,
            body.props());
    EXPECT_EQ(body.alpha, 1.0);  // a real delay leaves the field alone
    // The pending start falls due and moves within this step, from 0 by 1 / 2.
    step(kS + 4);
    EXPECT_EQ(body.alpha, 0.5);
}

}  // namespace
}  // namespace quenbalo::tween
