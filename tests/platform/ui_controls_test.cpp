/*
 * Drives sliders, scroll views, input fields, text labels and UI tweens as a player would, and
 * checks the resulting values, layout and drawing. Input is injected into a queue and takes effect
 * in the following Step, so helpers such as Drag and Type pair each injection with a frame.
 * ScrollTest and InputFieldTest build their control in the constructor and collect callbacks in a
 * member vector. The text tests compare TextCache counters and recorded draw calls before and
 * after a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/UITween.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class ControlsTest : public UiTest {
  protected:
    // Presses, moves in equal parts with one frame each, then releases in a frame of its own.
    // Fewer steps over the same distance mean a faster pointer, which the fling test relies on.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Input::InjectPointerDown(Screen(from));
        Step();
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division in floating point; with integers every move but the last
            // would stay at the start.
            Input::InjectPointerMove(Screen(from + (to - from) * (static_cast<float>(i) / steps)));
            Step();
        }
        Input::InjectPointerUp(Screen(to));
        Step();
    }
};

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsParts) {
    Image* track = Box("slider", {540, 960}, {400, 40});  // x 340..740
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    auto* fill = MakeRect("fill", &track->GetGameObject(), {0, 0}, {}, {});
    fill->Stretch();
    auto* handle = MakeRect("handle", &track->GetGameObject(), {0, 0.5f}, {}, {40, 40});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->OnValueChanged().AddListener([&](float v) { changes.push_back(v); });

    // 34% of the track is 3.4 on the 0 to 10 range, which whole numbers turn into 3. The parts
    // follow the rounded value: the fill is 0.3 * 400 = 120 wide and the handle sits at 340 + 120
    // = 460.
    Tap({340 + 400 * 0.34f, 960});
    EXPECT_EQ(slider->Value(), 3);
    canvas->UpdateLayout();
    EXPECT_NEAR(fill->CanvasRect().width, 120, 1e-3f);
    EXPECT_NEAR(handle->CanvasRect().Center().x, 460, 1e-3f);

    // The drag begins on the handle where the tap left it and ends 160 beyond the track's right
    // edge at 740.
    Drag({460, 960}, {900, 960}, 6);  // past the end: clamped
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(changes.back(), 10);
    // The value becomes 2 but no listener runs, so the last recorded change is still 10.
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(changes.back(), 10);
    slider->SetInteractable(false);
    Tap({400, 960});
    EXPECT_EQ(slider->Value(), 2);
}

class ScrollTest : public ControlsTest {
  protected:
    // Ten rows of 100 make content 1000 tall behind a frame of 300, which leaves 700 to scroll.
    ScrollTest() {
        Image* frame = Box("list", {540, 960}, {400, 300});  // y 810..1110
        scroll = frame->GetGameObject().AddComponent<ScrollRect>();
        frame->GetGameObject().AddComponent<RectMask2D>();
        // Anchor and pivot are both at the top, so the content hangs from the frame's upper edge.
        // Its height starts at 0 and comes from the layout group, which fits it to the rows.
        content = MakeRect("content", &frame->GetGameObject(), {0.5f, 1}, {}, {400, 0});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        auto* column = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
        column->SetFitContent(true);
        for (int i = 0; i < 10; ++i) {
            Image* row = Box("row", {}, {400, 100}, &content->GetGameObject());
            auto* button = row->GetGameObject().AddComponent<Button>();
            button->OnClick().AddListener([this, i] { clicked.push_back(i); });
        }
        scroll->SetContent(content);
        // One frame lays out the rows, so the tests start with the final content height.
        Step();
    }
    // 0 shows the top and 700 the bottom; a negative value means the content is pulled down past
    // the top.
    float Offset() const { return content->AnchoredPosition().y; }
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<int> clicked;
};

TEST_F(ScrollTest, DraggingScrollsWithoutClickingTheRowUnderTheFinger) {
    EXPECT_NEAR(content->Size().y, 1000, 1e-3f);
    // The first row spans y 1010 to 1110, so this is its middle.
    Tap({540, 1060});
    EXPECT_EQ(clicked, std::vector<int>{0});

    // Without inertia the list stays where the finger leaves it, so the offset equals the 200
    // dragged.
    scroll->SetInertia(false);
    Drag({540, 900}, {540, 1100}, 10);
    EXPECT_NEAR(Offset(), 200, 1e-3f);
    EXPECT_EQ(clicked, std::vector<int>{0});
    // The row now under the finger is the third.
    Tap({540, 1060});
    EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
}

TEST_F(ScrollTest, OverscrollStretchesLessAndSpringsBack) {
    Input::InjectPointerDown(Screen({540, 1000}));
    Step();
    // Thirty moves of 10 take the pointer from 1000 down to 700, with the list already at its top.
    for (float y = 990; y >= 700; y -= 10) {
        Input::InjectPointerMove(Screen({540, y}));
        Step();
    }
    // Pulled down 300 past the top: shows less than that, but some.
    EXPECT_LT(Offset(), -20);
    EXPECT_GT(Offset(), -300);
    Input::InjectPointerUp(Screen({540, 700}));
    Seconds(1);
    EXPECT_NEAR(Offset(), 0, 0.5f);
}

// The spring shared by scroll views and the home camera: it lands without overshoot, and a frame
// of no time (a paused clock) leaves it at rest with a finite velocity.
TEST(SmoothDampTest, SettlesOnTheTargetAndSurvivesAFrameOfNoTime) {
    // Passed by reference and carried from call to call; it is the spring's only memory besides x.
    float velocity = 0;
    float x = 0;
    for (int i = 0; i < 600; ++i) {
        x = engine::SmoothDamp(x, 100, velocity, 0.2f, 1 / 60.f);
        // Checked on each of the 600 frames, since an overshoot would have settled again by the
        // end.
        ASSERT_LE(x, 100);
    }
    EXPECT_NEAR(x, 100, 0.01f);
    velocity = 0;
    // Dividing by a time step of 0 would make the velocity infinite or NaN, and that would carry
    // into the following frames.
    EXPECT_EQ(engine::SmoothDamp(100, 100, velocity, 0.2f, 0), 100);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST_F(ScrollTest, FlingGlidesOnAndStopsInsideTheEnds) {
    // 200 units in 4 frames is 50 a frame, about 3000 a second, well above the 1000 checked below.
    Drag({540, 850}, {540, 1050}, 4);
    const float released = Offset();
    EXPECT_GT(scroll->Velocity().y, 1000);
    Seconds(0.25f);
    EXPECT_GT(Offset(), released + 50);
    Seconds(4);
    // Compared with exact zero: the glide must come to a real stop and not creep on ever more
    // slowly.
    EXPECT_EQ(scroll->Velocity(), Vec2{});
    EXPECT_GE(Offset(), 0);
    EXPECT_LE(Offset(), 700.5f);
    // A touch catches the gliding list.
    scroll->SetVerticalNormalizedPosition(1);
    Drag({540, 850}, {540, 1050}, 4);
    ASSERT_GT(scroll->Velocity().y, 1000);
    Input::InjectPointerDown(Screen({540, 960}));
    Step();
    EXPECT_EQ(scroll->Velocity(), Vec2{});
    Input::InjectPointerUp(Screen({540, 960}));
    Step();
}

TEST_F(ScrollTest, NormalizedPositionRunsFromTopToBottom) {
    // Normalized position runs against the offset: 1 is offset 0 and 0 is offset 700.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Offset(), 700, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
}

class InputFieldTest : public ControlsTest {
  protected:
    InputFieldTest() {
        Image* box = Box("name", {540, 960}, {500, 100});
        field = box->GetGameObject().AddComponent<InputField>();
        label = MakeRect("text", &box->GetGameObject(), {0.5f, 0.5f}, {}, {480, 90})
                    ->GetGameObject()
                    .AddComponent<Text>();
        placeholder = MakeRect("hint", &box->GetGameObject(), {0.5f, 0.5f}, {}, {480, 90})
                          ->GetGameObject()
                          .AddComponent<Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->OnEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    // Ends the edit while `ended` still exists.
    ~InputFieldTest() override { field->DeactivateInputField(); }
    // Queues the whole text at once and runs a single frame to apply it.
    void Type(std::string_view text) {
        Input::InjectText(text);
        Step();
    }
    InputField* field;
    Text* label;
    Text* placeholder;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingEditsUntilEnterOrAPressElsewhere) {
    EXPECT_TRUE(placeholder->Enabled());
    // The field has no focus yet, so the text is dropped and not kept for later.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Tap({540, 960});
    ASSERT_TRUE(field->IsFocused());
    // The placeholder gives way as soon as the field has focus, even though the text is still
    // empty.
    EXPECT_FALSE(placeholder->Enabled());
    Type("Chef ");
    Type("Ém");
    EXPECT_EQ(field->GetText(), "Chef Ém");
    // Each Backspace removes a whole character: first the m, then the É, which is two bytes in
    // UTF-8. The key is released in between so that the second press counts as a new one.
    Input::InjectKeyDown(Key::Backspace);
    Step();
    Input::InjectKeyUp(Key::Backspace);
    Step();
    Input::InjectKeyDown(Key::Backspace);
    Step();
    EXPECT_EQ(field->GetText(), "Chef ");
    Input::InjectKeyDown(Key::Enter);
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Chef "});
    EXPECT_EQ(label->GetText(), "Chef ");

    Tap({540, 960});
    Type("X");
    // This point lies outside the box, which spans x 290 to 790 and y 910 to 1010; the press there
    // ends the edit just as Enter does.
    Tap({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.back(), "Chef X");
}

// An on-screen keyboard sends its corrections as text and Backspace together.
TEST_F(InputFieldTest, KeysAndTextQueuedForOneFrameApplyInTheOrderSent) {
    Tap({540, 960});
    // In order: "Chef", Backspace gives "Che", "s" gives "Ches", and Enter ends the edit. The last
    // text comes after that and finds no focused field. Applying all text before the keys would
    // give a different result.
    Input::InjectText("Chef");
    Input::InjectKeyDown(Key::Backspace);
    Input::InjectKeyUp(Key::Backspace);
    Input::InjectText("s");
    Input::InjectKeyDown(Key::Enter);
    Input::InjectText("lost");
    // The result is read after several frames, so an event applied late or twice would show.
    for (int frame = 0; frame < 4; ++frame) Step();
    EXPECT_EQ(field->GetText(), "Ches");
    EXPECT_EQ(ended, std::vector<std::string>{"Ches"});
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(3);
    Tap({540, 960});
    // Each é takes two bytes, so the accepted text is six bytes long; only the fourth character is
    // refused.
    Type("ééé!");
    EXPECT_EQ(field->GetText(), "ééé");
}

// Typed text arrives well formed, but a field may be given a damaged name from the store: its
// bytes that start no character count one each against the limit, and Backspace takes one.
TEST_F(InputFieldTest, BytesThatStartNoCharacterCountOneEach) {
    field->SetCharacterLimit(4);
    // 0x80 can only continue a UTF-8 character, so this counts as 1000 characters. SetText keeps
    // them all; the limit of 4 holds back typing but does not cut text already there.
    field->SetText(std::string(1000, '\x80'));
    Tap({540, 960});
    Type("abc");
    EXPECT_EQ(field->GetText().size(), 1000u) << "already past the limit";
    field->SetText("a\xE2\x82");  // a cut three-byte sequence: two characters
    // The field holds three characters by this count, so é fits as the fourth and both z are
    // refused.
    Type("\xC3\xA9zz");
    EXPECT_EQ(field->GetText(), "a\xE2\x82\xC3\xA9");
    // The first Backspace takes both bytes of é; the second takes just the stray 0x82 and leaves
    // 0xE2 behind.
    Input::InjectKeyDown(Key::Backspace);
    Step();
    Input::InjectKeyUp(Key::Backspace);
    Step();
    Input::InjectKeyDown(Key::Backspace);
    Step();
    EXPECT_EQ(field->GetText(), "a\xE2");
}

// Only the label is on the canvas, so every triangle drawn is its text.
TEST_F(ControlsTest, AShrinkToFitTextStaysInsideItsRectangle) {
    // The rectangle spans 390 to 690 across and 920 to 1000 down, the limits checked at the end.
    Text* label = MakeRect("name", canvasObject, {0, 0}, {540, 960}, {300, 80})
                      ->GetGameObject()
                      .AddComponent<Text>();
    // With wrapping off, the long line can fit only by getting smaller.
    label->SetWrap(false);
    label->SetText(std::string(60, 'W') + "\nW");
    // The box around every triangle drawn in a frame, in pixels (y down).
    auto drawn = [&] {
        recorder->Forget();
        Step();
        // The box starts inside out so that the first call sets all four sides. If nothing is
        // drawn the width stays negative and the checks for a minimum width fail.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const RecordingRenderer::Call& call : recorder->Calls())
            if (call.kind == RecordingRenderer::Call::Kind::Triangles) {
                left = std::min(left, call.bounds.x);
                top = std::min(top, call.bounds.y);
                right = std::max(right, call.bounds.x + call.bounds.width);
                bottom = std::max(bottom, call.bounds.y + call.bounds.height);
            }
        return Rect{left, top, right - left, bottom - top};
    };
    EXPECT_GT(drawn().width, 300) << "left to itself the line runs out of its box";
    label->SetShrinkToFit(true);
    const Rect fitted = drawn();
    // Shrinking to almost nothing would also stay inside, so the text must keep some width.
    EXPECT_GT(fitted.width, 100);
    EXPECT_GE(fitted.x, 390 - 0.5f);
    EXPECT_LE(fitted.x + fitted.width, 690 + 0.5f);
    EXPECT_GE(fitted.y, 920 - 0.5f);
    EXPECT_LE(fitted.y + fitted.height, 1000 + 0.5f);
}

// A window keeps its pixels, so frames go through the frame recorder; the strings must stay
// with the window's renderer, or every frame rasterises anew and differs from the last.
TEST_F(ControlsTest, TextDrawnForAWindowIsRasterisedOnceAndSteadyFramesAreSkipped) {
    recorder->SetKeepsPixels(true);
    MakeRect("label", nullptr, {0.5f, 0.5f}, {}, {600, 100})
        ->GetGameObject()
        .AddComponent<Text>()
        ->SetText("Max");
    TextCache& cache = TextCache::Current();
    const uint64_t before = cache.Rasterisations();
    Step(5);
    EXPECT_EQ(cache.Rasterisations(), before + 1);
    // The first frames have drawn the text; from here the picture is unchanged and no call at all
    // may reach the renderer.
    recorder->Forget();
    Step(5);
    EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(ControlsTest, TextIsRasterisedOnceWhileItStaysTheSame) {
    auto* label = MakeRect("label", nullptr, {0.5f, 0.5f}, {}, {600, 100})
                      ->GetGameObject()
                      .AddComponent<Text>();
    label->SetText("Level 12");
    label->SetOutline(Color::Hex(0x3B2A20), 4);
    TextCache& cache = TextCache::Current();
    // The counter only matters as a difference, so each check compares with this reading.
    const uint64_t before = cache.Rasterisations();
    Step(5);
    EXPECT_EQ(cache.Rasterisations(), before + 1);
    // Colour and fades are applied when drawing.
    label->SetColor(Color::Hex(0xE5484D, 0.5f));
    Step(2);
    EXPECT_EQ(cache.Rasterisations(), before + 1);
    label->SetText("Level 13");
    Step();
    EXPECT_EQ(cache.Rasterisations(), before + 2);
    // Fill and outline are two textures drawn back to front.
    const auto& calls = recorder->Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_NE(calls[calls.size() - 2].quad.texture, calls.back().quad.texture);
    // Clearing frees every fill and outline at once; the label rasters again when next drawn.
    const size_t textures = recorder->TextureCount();
    const size_t strings = cache.Count();
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    // Each cached string owns two textures here, fill and outline, hence twice the number of
    // strings.
    EXPECT_EQ(recorder->TextureCount(), textures - 2 * strings);
    Step();
    // Clearing drops the textures but not the running count, so drawing the label again makes it
    // the third.
    EXPECT_EQ(cache.Rasterisations(), before + 3);
    // Unused strings are let go.
    label->SetText("");
    // Long enough for an unused string to pass the eviction age, with two frames to spare.
    Step(static_cast<int>(TextCache::EVICT_AFTER_FRAMES) + 2);
    EXPECT_EQ(cache.Count(), 0u);
}

// Every size and outline of a face is a font of its own; the file behind them is read once.
TEST_F(ControlsTest, SizesAndOutlinesOfOneFaceReadItsFileOnce) {
    std::vector<Text*> labels;
    for (float size : {24.f, 36.f, 60.f}) {
        auto* label = MakeRect("label", nullptr, {0.5f, 0.5f}, {}, {600, 100})
                          ->GetGameObject()
                          .AddComponent<Text>();
        label->SetText("Level 12");
        label->SetFontSize(size);
        label->SetOutline(Color::Hex(0x3B2A20), 3);
        labels.push_back(label);
    }
    Step(2);
    TextCache& cache = TextCache::Current();
    EXPECT_EQ(cache.FontFilesRead(), 1u);
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Rasterisations(), 3u);
}

TEST_F(ControlsTest, MissingFontIsLoggedAndDrawsNothing) {
    auto* label = MakeRect("label", nullptr, {0.5f, 0.5f}, {}, {600, 100})
                      ->GetGameObject()
                      .AddComponent<Text>();
    label->SetFont("/nowhere/font.ttf");
    label->SetText("Hello");
    // Capturing starts before the first frame, because the font is opened when the label is drawn,
    // not in SetFont.
    LogCapture log;
    recorder->Forget();
    Step(3);
    EXPECT_TRUE(log.Contains("cannot open font"));
    // Three frames give one line: the failure is remembered and not logged again on each draw.
    EXPECT_EQ(log.Lines().size(), 1u);
    for (const auto& call : recorder->Calls())
        EXPECT_NE(call.kind, RecordingRenderer::Call::Kind::Triangles);
}

TEST_F(ControlsTest, UiTweensReachTheirEndAndDieWithTheirTarget) {
    Image* bar = Box("bar", {540, 960}, {300, 40});
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0);
    // Three tweens run on one image at once; each changes its own property and must not disturb
    // the others.
    Tween::DoFillAmount(*bar, 0.3f, 0.5f);
    Tween::DoAnchorPos(bar->GetRectTransform(), {100, 200}, 0.5f);
    Tween::DoFade(*bar, 0.2f, 0.5f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.3f);
    EXPECT_EQ(bar->GetRectTransform().AnchoredPosition(), (Vec2{100, 200}));
    EXPECT_FLOAT_EQ(bar->GetColor().a, 0.2f);
    // The image is destroyed before this tween has had a frame, and the time that follows would
    // cover its whole length.
    Tween::DoFillAmount(*bar, 1, 0.5f);
    engine.Destroy(&bar->GetGameObject());
    Seconds(0.6f);  // nothing touches the destroyed image
}

}  // namespace
