/*
 * Injects pointer, key and text events and checks what the input queries report after each stepped
 * frame. Injected events wait for the next frame to begin. A frame that would hide one press or
 * release behind another leaves the later events for the frames that follow, so game code polling
 * once per frame sees each edge. Text is cleaned to well-formed UTF-8 and may also be spread over
 * frames, but is never cut inside a character.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/allocation_counter.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
  protected:
    InputTest() { engine.GetOrAddSystem<Input>(); }
    void Step() { engine.Step(1 / 60.f); }

    // Groups the three pointer queries so that one comparison checks a whole frame's state.
    struct Pointer {
        bool down, held, up;
        bool operator==(const Pointer&) const = default;
    };
    static Pointer Read() {
        return {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp()};
    }

    Engine engine;
};

TEST_F(InputTest, PointerReadsPressedHeldAndReleasedInTheRightFrames) {
    Input::InjectPointerDown({10, 20});
    EXPECT_EQ(Read(), (Pointer{false, false, false})) << "nothing before the frame starts";
    Step();
    EXPECT_EQ(Read(), (Pointer{true, true, false}));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    EXPECT_EQ(Input::TouchCount(), 1);

    Input::InjectPointerMove({30, 40});
    Step();
    EXPECT_EQ(Read(), (Pointer{false, true, false}));
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));

    Input::InjectPointerUp({35, 45});
    Step();
    // In the release frame the pointer no longer counts as held, yet its position is already that
    // of the release.
    EXPECT_EQ(Read(), (Pointer{false, false, true}));
    EXPECT_EQ(Input::PointerPosition(), Vec2(35, 45));
    EXPECT_EQ(Input::TouchCount(), 0);

    // A frame without events clears the release edge, which lasts for one frame only.
    Step();
    EXPECT_EQ(Read(), (Pointer{false, false, false}));
}

// Four events take three frames: the press alone, then the move and release, then the second
// press. The move is held back along with the release, so the first frame reads (5, 5) and not (6,
// 6).
TEST_F(InputTest, ATapWithinOneFrameIsSplitSoBothEdgesAreSeen) {
    Input::InjectPointerDown({5, 5});
    Input::InjectPointerMove({6, 6});
    Input::InjectPointerUp({7, 7});
    Input::InjectPointerDown({50, 50});
    Step();
    EXPECT_EQ(Read(), (Pointer{true, true, false}));
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5)) << "the frame reads where the press was";
    Step();
    EXPECT_EQ(Read(), (Pointer{false, false, true}));
    EXPECT_EQ(Input::PointerPosition(), Vec2(7, 7));
    Step();
    EXPECT_EQ(Read(), (Pointer{true, true, false}));
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 50));
}

TEST_F(InputTest, KeysAndTextFollowTheSameFrames) {
    Input::InjectKeyDown(Key::Escape);
    Input::InjectText("Chef ");
    Input::InjectText("Émile");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Enter));
    EXPECT_EQ(Input::InputString(), "Chef Émile");

    Input::InjectKeyUp(Key::Escape);
    Input::InjectKeyDown(Key::Escape);
    // The release is seen in this frame and the new press is held back, so the key reads as up in
    // between.
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_EQ(Input::InputString(), "") << "text lasts one frame";
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "the second press waited a frame";
}

TEST_F(InputTest, LongTextIsSplitOnCharacterBoundaries) {
    std::string text;
    // This makes 48 bytes in 24 characters, all expected back in a single frame.
    for (int i = 0; i < 12; ++i) text += "ñé";  // two-byte characters across event boundaries
    Input::InjectText(text);
    Step();
    EXPECT_EQ(Input::InputString(), text);
}

// Typed text is untrusted: whatever is not well-formed UTF-8 arrives as U+FFFD, one per byte.
TEST_F(InputTest, MalformedTextArrivesAsReplacementCharacters) {
    // The replacement character is itself three bytes long in UTF-8, so 100 stray bytes grow to
    // 300.
    const std::string R = "\xEF\xBF\xBD";
    std::string strays;
    for (int i = 0; i < 100; ++i) strays += R;
    const struct {
        std::string typed, arrives;
    } cases[] = {
        {std::string(100, '\x8b'), strays},   // stray continuation bytes, longer than an event
        {"a\xC3", "a" + R},                   // a character cut short at the end
        {"\xC3(", R + "("},                   // a lead byte without its continuation
        {"\xC0\xAF", R + R},                  // an overlong slash
        {"\xED\xA0\x80", R + R + R},          // a surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
        {"\xF0\x9F\x8D\xA2 ok", "\xF0\x9F\x8D\xA2 ok"},  // a four-byte character stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        Input::InjectText(c.typed);
        std::string arrived;
        // Several frames are gathered because the replaced text can be longer than one frame's
        // room; this also drains the queue before the next case.
        for (int frame = 0; frame < 5; ++frame) {
            Step();
            arrived += Input::InputString();
        }
        EXPECT_EQ(arrived, c.arrives);
    }
}

TEST_F(InputTest, TextPastAFramesRoomComesWholeInTheNextFrames) {
    std::string text;
    // All characters have the same width, 300 bytes in total, so a part whose size is not a
    // multiple of three must have been cut inside one.
    for (int i = 0; i < 100; ++i) text += "\xE2\x82\xAC";  // three-byte characters
    Input::InjectText(text);
    std::string arrived;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        const std::string_view part = Input::InputString();
        EXPECT_EQ(part.size() % 3, 0u) << "frame " << frame << " cut a character";
        // Copied before the next step, since the text read from the input lasts only for its
        // frame.
        arrived += part;
    }
    EXPECT_EQ(arrived, text);
}

TEST_F(InputTest, AFrameOfPointerEventsAllocatesNothing) {
    // There is no warm-up round, so even the first frame must not allocate. The 100 rounds inject
    // 200 pointer edges while a frame shows at most one of them, so the queue is tested under a
    // surplus of events too.
    const size_t allocations = AllocationsDuring([&] {
        for (int frame = 0; frame < 100; ++frame) {
            Input::InjectPointerDown({1.f * frame, 2});
            Input::InjectPointerMove({2.f * frame, 3});
            Input::InjectPointerUp({3.f * frame, 4});
            Input::InjectKeyDown(Key::Enter);
            Input::InjectText("a");
            Step();
            (void)Input::PointerPosition();
        }
    });
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
