/*
 * Runs punch and shake tweens on a transform's position, scale and rotation, and checks how far
 * they swing and where they end. Table-driven cases pair a Channel, which reads one property, with
 * a lambda that starts the tween on it, so one loop serves every property. The loop reads the
 * start value before starting the tween, steps frame by frame and measures the offset from that
 * start. Shakes draw from the shared random generator, so their tests seed it first.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/time/Random.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

// Reads the punched or shaken property as up to three numbers.
struct Channel {
    std::string name;
    std::function<Vec3(Transform&)> read;
};

const Channel kPosition{"position", [](Transform& t) { return t.LocalPosition(); }};
const Channel kScale{"scale", [](Transform& t) { return t.LocalScale(); }};
// Rotation is one angle, so it goes in x: Length() then gives its absolute value and the other
// axes stay 0.
const Channel kRotation{"rotation", [](Transform& t) { return Vec3{t.LocalRotation(), 0, 0}; }};

TEST_F(TweenTest, PunchSwingsAndReturnsToTheStart) {
    struct Case {
        Channel channel;
        std::function<TweenHandle(Transform&)> start;
        Vec3 punch;
    } cases[] = {
        {kPosition,
         [](Transform& t) {
             return Tween::DoPunchPosition(t, {0, 2, 0}, 0.5f, 4, 1);
         },
         {0, 2, 0}},
        {kScale,
         [](Transform& t) {
             return Tween::DoPunchScale(t, {0.75f, 0.75f, 0}, 0.5f, 1, 1);
         },
         {0.75f, 0.75f, 0}},
        {kRotation,
         [](Transform& t) { return Tween::DoPunchRotation(t, 5, 0.5f, 10, 1); },
         {5, 0, 0}},
    };
    // Starting away from zero tells a tween that returns to its start from one that ends on zero.
    transform.SetLocalPosition({1, 1, 0});
    transform.SetLocalRotation(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel.name);
        const Vec3 start = c.channel.read(transform);
        TweenHandle h = c.start(transform);
        float furthest = 0;
        // Thirty frames at 60 a second make 0.5 s, the length of each punch.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            const Vec3 offset = c.channel.read(transform) - start;
            furthest = std::max(furthest, offset.Length());
            EXPECT_LE(offset.Length(), c.punch.Length() + 1e-4f);
        }
        // The upper bound alone would pass if nothing moved; a position punch of 2 must also get
        // past 1.6.
        EXPECT_GT(furthest, c.punch.Length() * 0.8f);
        // Compared exactly, so the last frame has to write the start value itself and not a point
        // of the curve close to it.
        EXPECT_EQ(c.channel.read(transform), start);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, PunchWithoutElasticityNeverSwingsPastTheStart) {
    transform.SetLocalPosition({0, 0, 0});
    Tween::DoPunchPosition(transform, {1, 0, 0}, 1, 8, 0);
    bool wentForward = false;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_GE(transform.LocalPosition().x, -1e-6f);
        wentForward |= transform.LocalPosition().x > 0.5f;
    }
    EXPECT_TRUE(wentForward);
}

TEST_F(TweenTest, EndlessYoyoPunchKeepsWobblingUntilKilled) {
    transform.SetLocalRotation(0);
    TweenHandle h = Tween::DoPunchRotation(transform, 5, 0.5f, 10, 1)
                        .SetDelay(0.5f)
                        .SetLoops(-1, LoopType::Yoyo);
    Seconds(0.5f);
    EXPECT_NEAR(transform.LocalRotation(), 0, 1e-3f);
    int moving = 0;
    // 120 frames are 2 s, four passes of the 0.5 s punch; more than 30 of them must be visibly off
    // the start.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        moving += std::abs(transform.LocalRotation()) > 0.5f;
    }
    EXPECT_GT(moving, 30);
    EXPECT_TRUE(h.IsPlaying());
    // Killing with true leaves the rotation exactly on the start, wherever the last frame had put
    // it.
    h.Kill(true);
    EXPECT_EQ(transform.LocalRotation(), 0);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndSettlesOnTheStart) {
    struct Case {
        Channel channel;
        std::function<TweenHandle(Transform&)> start;
        Vec3 strength;
    } cases[] = {
        {kPosition,
         [](Transform& t) {
             return Tween::DoShakePosition(t, 1, {0.5f, 0.25f, 0}, 20, 90);
         },
         {0.5f, 0.25f, 0}},
        {kScale,
         [](Transform& t) {
             return Tween::DoShakeScale(t, 1, {0.2f, 0.2f, 0}, 10, 180);
         },
         {0.2f, 0.2f, 0}},
        {kRotation,
         [](Transform& t) { return Tween::DoShakeRotation(t, 1, 15, 10, 45); },
         {15, 0, 0}},
    };
    // A 1-D shake that starts near a right angle barely moves; a fixed draw keeps this exact.
    Rng().Seed(7);
    transform.SetLocalPosition({3, -1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel.name);
        const Vec3 start = c.channel.read(transform);
        TweenHandle h = c.start(transform);
        float furthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            const Vec3 offset = c.channel.read(transform) - start;
            EXPECT_LE(std::abs(offset.x), c.strength.x + 1e-5f);
            EXPECT_LE(std::abs(offset.y), c.strength.y + 1e-5f);
            EXPECT_EQ(offset.z, 0);
            furthest = std::max(furthest, offset.Length());
        }
        // Shakes move by random draws, so the floor is looser than for punches: a 15 degree shake
        // must pass 3.
        EXPECT_GT(furthest, 0.2f * c.strength.Length());
        EXPECT_EQ(c.channel.read(transform), start);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, ShakeRepeatsWithTheSameSeed) {
    // Each run reseeds, resets the position and plays its 0.5 s shake to the end, so two runs can
    // differ only by seed.
    auto trail = [this](uint32_t seed) {
        Rng().Seed(seed);
        transform.SetLocalPosition({0, 0, 0});
        Tween::DoShakePosition(transform, 0.5f, {1, 1, 0});
        std::vector<Vec3> points;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            points.push_back(transform.LocalPosition());
        }
        return points;
    };
    const auto first = trail(7);
    EXPECT_EQ(trail(7), first);
    // Guards against a shake that ignores the generator, which would satisfy the check above.
    EXPECT_NE(trail(8), first);
}

}  // namespace
