/*
 * Checks the easing curves by calling Easing::Evaluate directly, with no engine or tween involved.
 * One test holds the listed curves to their end points, one compares chosen points with fixed
 * numbers, and one checks the symmetry that ties the In, Out and InOut forms of a family together.
 * Each test loops over a table and traces the curve's enum number, so a failure can be matched to
 * its row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using namespace engine;

namespace {

// A hand-kept list: a new curve is covered by the end point test only once it is added here.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-6f);
        // Input outside 0 to 1 must give the nearest end value, even for curves that overshoot in
        // between.
        EXPECT_NEAR(Easing::Evaluate(e, -0.5f), 0, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(e, 2), 1, 1e-6f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.2f, -0.0464506f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

// Out is In turned about the centre: OutQuad at 0.3 is 1 - 0.7 * 0.7 = 0.51.
TEST(EaseTest, OutMirrorsInAndInOutPassesTheMiddle) {
    const Ease pairs[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(static_cast<int>(p[0]));
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(Easing::Evaluate(p[1], t), 1 - Easing::Evaluate(p[0], 1 - t), 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(p[2], 0.5f), 0.5f, 1e-5f);
        // InOut mirrors itself: InOutQuad gives 0.08 at 0.2 and 0.92 at 0.8.
        EXPECT_NEAR(Easing::Evaluate(p[2], 0.2f), 1 - Easing::Evaluate(p[2], 0.8f), 1e-5f);
    }
}

}  // namespace
