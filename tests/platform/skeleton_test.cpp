/*
 * Parses one small JSON rig and poses a skeleton with it, comparing rotations, sprites, colours
 * and events with values worked out by hand from the keys. Animations are put on a track of the
 * state, the track's clock is moved by Update or set directly, and Apply then writes the pose into
 * the skeleton, where the checks read it. Clock and pose are separate steps, so a time change
 * shows in the bones only after Apply. Further tests feed the parser broken or partly unknown
 * input, and the last one drives the same data through a player that does both steps itself at a
 * limited rate.
 */
#include "platform/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonPlayer.h"

using namespace engine;

namespace {

// The rotate keys and the events of "wave" are listed out of time order on purpose, so the
// expected values hold only if parsing sorts them. The slot "ghost" does not exist, and the rig
// must load all the same.
const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 10},
    {"name": "hand", "parent": "arm", "x": 20}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hat", "bone": "hand", "attachment": "hat", "color": "FFFFFF80"}
  ],
  "skins": {
    "default": {"body": {"body": {"sprite": "fx/body", "width": 40, "height": 60}},
                "hat": {"hat": {"sprite": "fx/plain_hat"}}},
    "hat/red": {"hat": {"hat": {"sprite": "fx/red_hat"}, "hat_off": {"sprite": "fx/red_off"}}},
    "hat/blue": {"hat": {"hat": {"sprite": "fx/blue_hat"}}},
    "outfit/suit": {"body": {"body": {"sprite": "fx/suit"}}, "ghost": {"x": {"sprite": "none"}}}
  },
  "animations": {
    "wave": {
      "bones": {"arm": {
        "rotate": [{"time": 1, "angle": 90}, {"time": 0, "angle": 0},
                   {"time": 2, "angle": 30, "curve": "stepped"}, {"time": 3, "angle": 0}],
        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 4, "y": -8}],
        "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 2, "y": 0.5}]}},
      "slots": {"hat": {
        "attachment": [{"time": 0.5, "name": null}, {"time": 1.5, "name": "hat_off"}],
        "color": [{"time": 0, "color": "FF0000FF"}, {"time": 2, "color": "0000FFFF"}]}},
      "events": [{"time": 2, "name": "end"}, {"time": 0.5, "name": "step", "int": 3}]
    },
    "hold": {"duration": 5, "bones": {"arm": {"rotate": [{"time": 0, "angle": 45}]}}},
    "empty": {}
  }
})";

class SkeletonTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so the data is parsed before the
    // skeleton and the state are built from it.
    SkeletonTest() : data(SkeletonData::Parse(kRig, "rig")), skeleton(*data), state(*data) {
        // Each event is noted as "track:animation:event", for example "0:wave:step", so one
        // comparison checks source and order together.
        state.AddEventListener([this](int track, const Animation& a, const EventKey& e) {
            events.push_back(std::to_string(track) + ":" + a.name + ":" + e.name);
        });
    }
    // Reads the bone's local rotation, set-up angle included. The index is not checked, so pass
    // only names that are in the rig.
    float Rotation(const char* bone) { return skeleton.Bones()[data->FindBone(bone)].rotation; }
    // Looks the attachment up through the current skin; a slot showing nothing yields "(none)", so
    // it can be compared like a sprite name.
    std::string SpriteOf(const char* slot) {
        const RegionAttachment* a = skeleton.GetAttachment(data->FindSlot(slot));
        return a ? a->sprite : "(none)";
    }
    // Jumps track 0 to a time and poses the skeleton there. The track must hold an animation,
    // since GetCurrent returns null for a cleared one.
    void Show(float time) {
        state.GetCurrent(0)->SetTrackTime(time);
        state.Apply(skeleton);
    }

    // Must stay above the skeleton and the state: both are built from it, and members declared
    // later are destroyed first.
    std::unique_ptr<SkeletonData> data;
    Skeleton skeleton;
    AnimationState state;
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, TimelinesInterpolateStepAndHoldTheirEnds) {
    state.SetAnimation(0, "wave", false);
    // Key angles add to the arm's set-up rotation of 10. At 1.5 the angle is halfway from 90 to
    // 30, so 60 + 10 = 70; the stepped key at 2 holds 30 + 10 = 40 until 3, and past the last key
    // the pose stays at 10.
    const std::pair<float, float> rotations[] = {
        {0, 10}, {0.5f, 55}, {1, 100}, {1.5f, 70}, {2, 40}, {2.9f, 40}, {3, 10}, {10, 10},
    };
    for (auto [time, degrees] : rotations) {
        Show(time);
        EXPECT_NEAR(Rotation("arm"), degrees, 1e-3f) << "t=" << time;
    }
    Show(1);
    const Skeleton::Bone& arm = skeleton.Bones()[1];
    EXPECT_FLOAT_EQ(arm.position.x, 12);  // set-up 10 plus half of the translate key
    EXPECT_FLOAT_EQ(arm.position.y, -4);
    // Scale multiplies the set-up scale of 1; halfway from 1 to 2 is 1.5.
    EXPECT_FLOAT_EQ(arm.scale.x, 1.5f);
    const Color hat = skeleton.Slots()[1].color;
    // Halfway from pure red to pure blue both channels stand at one half.
    EXPECT_NEAR(hat.r, 0.5f, 1e-3f);
    EXPECT_NEAR(hat.b, 0.5f, 1e-3f);
}

TEST_F(SkeletonTest, LoopingWrapsPastTheEnd) {
    state.SetAnimation(0, "wave", true);
    Show(3.5f);  // duration 3 (last key), so 0.5 into the second pass
    // Halfway from angle 0 to 90 is 45, plus the set-up 10.
    EXPECT_NEAR(Rotation("arm"), 55, 1e-3f);
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.5f, 1e-5f);
}

TEST_F(SkeletonTest, AttachmentKeysStepAndKeepTheSetupPoseBeforeTheFirstKey) {
    skeleton.SetSkin("hat/red");
    state.SetAnimation(0, "wave", false);
    // Before the key at 0.5 the set-up attachment shows, a null name empties the slot, and a key
    // counts from its exact time on. Names go through the red skin, the one that has "hat_off".
    const std::pair<float, const char*> cases[] = {
        {0.2f, "fx/red_hat"}, {0.5f, "(none)"},  {1.4f, "(none)"},
        {1.5f, "fx/red_off"}, {9, "fx/red_off"},
    };
    for (auto [time, sprite] : cases) {
        Show(time);
        EXPECT_EQ(SpriteOf("hat"), sprite) << "t=" << time;
    }
}

TEST_F(SkeletonTest, LengthsComeFromTheLastKeyOrTheFile) {
    // The last key of "wave" is at 3; "hold" has its only key at 0, so its 5 comes from the file;
    // with neither keys nor a duration the length is 0.
    const std::pair<const char*, float> cases[] = {{"wave", 3}, {"hold", 5}, {"empty", 0}};
    for (auto [name, length] : cases)
        EXPECT_FLOAT_EQ(data->FindAnimation(name)->duration, length) << name;
    EXPECT_EQ(data->FindAnimation("dance"), nullptr);
}

TEST_F(SkeletonTest, EventsFireOncePerLoopInTimeOrder) {
    state.SetAnimation(0, "wave", true);
    // The events fall at 0.5, 2, 3.5, 5 and 6.5 s, well away from 7, so rounding in the summed
    // frame times cannot change the count.
    for (int frame = 0; frame < 60 * 7; ++frame) state.Update(1 / 60.f);  // 7 s: 2⅓ loops
    const std::vector<std::string> expected = {"0:wave:step", "0:wave:end", "0:wave:step",
                                               "0:wave:end", "0:wave:step"};
    EXPECT_EQ(events, expected);
}

TEST_F(SkeletonTest, OneShotEventsFireOnceAndLargeStepsCatchEveryPass) {
    state.SetAnimation(1, "wave", false);
    // One step passes both events and the end; the second step must not fire them again.
    state.Update(10);
    state.Update(10);
    EXPECT_EQ(events, (std::vector<std::string>{"1:wave:step", "1:wave:end"}));

    events.clear();
    // Setting the animation again starts its clock at 0, which the times below count on.
    state.SetAnimation(1, "wave", true);
    state.Update(6.6f);  // passes 0.5, 2, 3.5, 5, 6.5
    EXPECT_EQ(events.size(), 5u);
}

// A loop far shorter than the step, or a step no clock can hold, neither floods the listeners
// nor counts passes past an integer.
TEST(SkeletonEventsTest, StepsOverVeryManyLoopsFireOnlyTheLastOnes) {
    auto data = SkeletonData::Parse(
        R"({"bones": [{"name": "a"}], "animations": {"tick": {"duration": 0.001,
            "events": [{"time": 0.0005, "name": "t"}]}}})",
        "ticking");
    ASSERT_NE(data, nullptr);
    AnimationState state(*data);
    size_t heard = 0;
    state.AddEventListener([&](int, const Animation&, const EventKey&) { ++heard; });
    constexpr size_t most = AnimationState::MAX_PASSES_PER_UPDATE;
    state.SetAnimation(0, "tick", true);
    state.Update(1);  // a thousand loops
    // Each loop holds one event, so about a thousand would be due; hearing exactly the limit shows
    // that the cap cut them.
    EXPECT_EQ(heard, most);
    // Only the upper bound is checked here, as the position within a loop means nothing at such
    // times.
    for (float step : {1e30f, std::numeric_limits<float>::infinity()}) {
        heard = 0;
        state.SetAnimation(0, "tick", true);
        state.Update(step);
        EXPECT_LE(heard, most) << step;
    }
}

TEST_F(SkeletonTest, TimeScaleSpeedsAndStopsTheClock) {
    state.SetAnimation(0, "wave", false);
    state.SetTimeScale(2);
    // A quarter second at double speed moves the track by 0.5.
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{});  // 0.5 is reached, not passed
    state.SetTimeScale(0);
    state.Update(1);
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), 0.5f);
}

TEST_F(SkeletonTest, ListenersMaySwitchAnimationsFromAnEvent) {
    state.AddEventListener([this](int, const Animation&, const EventKey& e) {
        if (e.name == "step") {
            EXPECT_EQ(e.intValue, 3);
            // Replaces the track's animation while Update is still reporting its events, so Update
            // must not go on using the old entry afterwards.
            state.SetAnimation(0, "hold", true);
        }
    });
    state.SetAnimation(0, "wave", false);
    state.Update(1);
    state.Apply(skeleton);
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().name, "hold");
    // The "hold" angle of 45 plus the set-up 10; "wave" would have given another angle.
    EXPECT_NEAR(Rotation("arm"), 55, 1e-3f);
}

TEST_F(SkeletonTest, LaterTracksWinAndClearedTracksLeaveTheSetupPose) {
    state.SetAnimation(0, "wave", true);
    state.SetAnimation(1, "hold", true);
    // At time 0 "wave" puts the arm at 10 and "hold" at 55, so reading 55 shows that track 1 is
    // applied after track 0.
    state.Apply(skeleton);
    EXPECT_NEAR(Rotation("arm"), 55, 1e-3f);
    state.ClearTracks();
    // With no track left Apply must still bring the arm back to its set-up angle, or the 55 would
    // stay.
    state.Apply(skeleton);
    EXPECT_NEAR(Rotation("arm"), 10, 1e-3f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, UnknownAnimationIsLoggedAndKeepsTheTrack) {
    state.SetAnimation(0, "hold", true);
    LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(log.Contains("dance"));
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().name, "hold");
}

TEST_F(SkeletonTest, ComposedSkinsLetTheLaterSkinWinASlot) {
    Skin combined("combined-skin");
    // Order matters, as a later skin replaces a slot filled by an earlier one. FindSkin gives null
    // for "no/such", which is passed over.
    for (const char* name : {"hat/red", "no/such", "outfit/suit", "hat/blue"})
        if (const Skin* part = data->FindSkin(name)) combined.AddSkin(*part);
    skeleton.SetSkin(combined);
    EXPECT_EQ(SpriteOf("hat"), "fx/blue_hat");
    EXPECT_EQ(SpriteOf("body"), "fx/suit");
    // The blue hat replaced the red one whole: the red hat's other attachment went with it.
    EXPECT_EQ(skeleton.GetSkin().GetAttachment(1, "hat_off"), nullptr);
}

TEST_F(SkeletonTest, EmptySkinFallsBackToTheDefaultSkin) {
    // A skin without an entry for a slot leaves the lookup to the default skin.
    skeleton.SetSkin(Skin("empty"));
    EXPECT_EQ(SpriteOf("body"), "fx/body");
    EXPECT_EQ(SpriteOf("hat"), "fx/plain_hat");
    LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("hat/green"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SkeletonTest, SetupPoseResetsBonesAndSlots) {
    state.SetAnimation(0, "wave", false);
    // Time 1 lies between the null key at 0.5 and "hat_off" at 1.5, so the slot is empty before
    // the reset.
    Show(1);
    ASSERT_EQ(SpriteOf("hat"), "(none)");
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(SpriteOf("hat"), "fx/plain_hat");
    // The set-up colour ends in hex 80, which is 128 of 255.
    EXPECT_FLOAT_EQ(skeleton.Slots()[1].color.a, 128 / 255.f);
    EXPECT_NEAR(Rotation("arm"), 100, 1e-3f);  // bones untouched by the slot reset
    skeleton.SetBonesToSetupPose();
    EXPECT_NEAR(Rotation("arm"), 10, 1e-3f);
}

TEST_F(SkeletonTest, WorldTransformsChainThroughParents) {
    skeleton.Bones()[1].rotation = 90;
    // World transforms are not refreshed by editing a bone, so this must run before they are read.
    // The hand's offset (20, 0), turned by 90 degrees, becomes (0, 20); added to the arm's (10, 0)
    // it gives (10, 20).
    skeleton.UpdateWorldTransform();
    const Vec2 hand = skeleton.Bones()[2].world.Translation();
    EXPECT_NEAR(hand.x, 10, 1e-4f);
    EXPECT_NEAR(hand.y, 20, 1e-4f);
    const std::vector<Skeleton::DrawItem> items = skeleton.DrawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].slot, 0);  // draw order follows the slots
    // The hat hangs on the hand, which has no rotation of its own and inherits the arm's 90.
    EXPECT_NEAR(items[1].transform.Rotation(), 90, 1e-3f);
    EXPECT_FLOAT_EQ(items[1].color.a, 128 / 255.f);
}

TEST(SkeletonDataTest, BrokenFilesAreLoggedAndRefused) {
    const char* cases[] = {
        "not json",
        R"({"bones": []})",
        R"({"bones": [{"name": "a", "parent": "b"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
        R"({"bones": [{"name": "a", "x": "far"}]})",
        // Times past a float's range would read as infinity.
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 1e89}]}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"time": -1e39, "name": "e"}]}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1e39}}})",
        // Numbers that a cast or the sizes they multiply into would overflow.
        R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "e", "int": 1e300}]}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "e", "int": 2147483648}]}}})",
        R"({"bones": [{"name": "a", "scaleX": -2147483648}]})",
        R"({"bones": [{"name": "a", "x": 1e30}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": {"default": {"s": {"r": {"sprite": "p", "width": -2147483648}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"scale": [{"x": 1e9}]}}}}})",
    };
    std::vector<std::string> texts(std::begin(cases), std::end(cases));
    // Nests 100000 arrays, which would exhaust the stack of a parser that recurses without a depth
    // limit.
    texts.push_back(R"({"bones": [{"name": "a"}], "x": )" + std::string(100000, '[') +
                    std::string(100000, ']') + "}");
    for (const std::string& text : texts) {
        LogCapture log;
        EXPECT_EQ(SkeletonData::Parse(text, "broken"), nullptr) << text.substr(0, 120);
        // Exactly one line per text: a refusal must be neither silent nor reported twice.
        EXPECT_EQ(log.Lines().size(), 1u) << text.substr(0, 120);
    }
}

TEST(SkeletonDataTest, TimelinesOfUnknownPartsAreSkipped) {
    LogCapture log;
    auto data = SkeletonData::Parse(
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"b": {"rotate": [{"time": 1}]}}}}})",
        "partial");
    ASSERT_NE(data, nullptr);
    // Only the timeline of the missing bone is dropped; the animation itself stays and can be
    // found.
    EXPECT_TRUE(data->FindAnimation("x")->bones.empty());
    EXPECT_TRUE(log.Contains("unknown bone b"));
}

}  // namespace

namespace {

// A player posed at 30 Hz on a 60 Hz display whose frame times jitter: it poses on every other
// frame, no oftener and no seldomer, and its clock loses no time to the frames it skips.
TEST(SkeletonPoseRateTest, PosesEveryOtherFrameAndKeepsTheWholeTime) {
    const auto data = SkeletonData::Parse(kRig, "rig");
    SkeletonPlayer player;
    player.SetStartingAnimation("wave", false);
    // The player gets a bare pointer, so the data is declared before it and outlives it.
    player.SetSkeletonData(data.get());
    player.SetPoseRate(30);
    const int arm = data->FindBone("arm");
    float elapsed = 0;
    float lastRotation = player.GetSkeleton()->Bones()[arm].rotation;
    int poses = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Two frames last 0.0333 s, a hair less than 1/30 s, so waiting strictly for the full
        // interval would slip to a third frame.
        const float dt = frame % 2 ? 0.0162f : 0.0171f;
        elapsed += dt;
        player.Advance(dt);
        const float rotation = player.GetSkeleton()->Bones()[arm].rotation;
        // A pose is recognised by a changed angle. This works because the run lasts about 0.67 s
        // and the arm turns steadily during the first second.
        if (rotation != lastRotation) ++poses;
        lastRotation = rotation;
    }
    EXPECT_EQ(poses, 20);
    EXPECT_NEAR(player.GetAnimationState()->GetCurrent(0)->TrackTime(), elapsed, 1e-4f);
    // A rate of 0 lifts the limit, so even a step of 0.01 s poses at once.
    player.SetPoseRate(0);
    player.Advance(0.01f);
    EXPECT_NE(player.GetSkeleton()->Bones()[arm].rotation, lastRotation);
}

}  // namespace
