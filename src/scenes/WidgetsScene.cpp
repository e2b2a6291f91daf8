/*
 * Assembles a demonstration scene entirely in code: sprites in the world, and one canvas with a
 * top bar and a large panel. The top bar is built first because it returns the coin text and icon
 * components, which the panel's PLAY button captures and updates on each tap. The meters and the
 * scroll list hang from the same panel, and their figures are literals, not game data.
 */
#include "scenes/WidgetsScene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/AnimateButton.h"
#include "game/shell/widgets/AnimateText.h"
#include "game/shell/widgets/GameButton.h"
#include "game/shell/widgets/UIScaler.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Padding;
using engine::RectTransform;
using engine::Scene;
using engine::Text;
using engine::TextAnchor;
using engine::Vec2;
using namespace build;

// Holds a button down through its own press handling, to show the pressed look.
class HeldPress final : public engine::Component {
  public:
    void Start() override {
        // Sends a press with no matching release, so the button is left in its pressed state. An
        // object without a GameButton is ignored.
        if (auto* button = GetGameObject().GetComponent<GameButton>()) button->OnPointerDown({});
    }
};

void BuildWorld(Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor(Color::Hex(0xF7B267));
    camera->GetTransform().SetPosition({0, 0, -10});

    // One name serves as both the object's name and its sprite path; turn is the local rotation,
    // zero when left out.
    auto sprite = [&](const std::string& name, engine::Vec3 at, int order, float turn = 0) {
        GameObject* o = scene.CreateObject(name);
        o->GetTransform().SetLocalPosition(at);
        o->GetTransform().SetLocalRotation(turn);
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        s->SetSprite(name);
        s->SetSortingOrder(order);
        return s;
    };
    // Back to front by order, whatever the creation order: a skewer behind the tray, the tray,
    // then three skewers each over the last.
    sprite("tray/triple", {0, 5.0f}, 1);
    sprite("skewers/kind_05", {-0.5f, 6.1f}, 0, 8);
    // Created before kind_00 and kind_03, yet drawn over both, since its order 4 beats their 2 and
    // 3.
    sprite("skewers/kind_02", {1.3f, 5.95f}, 4, -12);
    sprite("skewers/kind_00", {-1.3f, 5.95f}, 2, 12);
    sprite("skewers/kind_03", {0, 6.0f}, 3);
}

// Handles to components that live on the top bar's objects. It owns nothing, so a copy must not be
// used after those objects are gone.
struct CoinCounter {
    AnimateText* text = nullptr;
    AnimateButton* icon = nullptr;
};

CoinCounter BuildTopBar(GameObject* canvas) {
    CoinCounter coins;
    Image* coinPill =
        Sliced(AddImage("CoinBar", canvas, "ui/slider_track", {0, 1}, {230, -90}, {320, 84}), 28);
    coinPill->SetColor(Color::Hex(0x264653, 0.85f));
    coins.icon = AddImage("CoinIcon", &coinPill->GetGameObject(), "icons/coin", {0, 0.5f}, {20, 4},
                          {100, 100})
                     ->GetGameObject()
                     .AddComponent<AnimateButton>();
    Text* coinText = Outlined(AddText("Coins", &coinPill->GetGameObject(), "0", 50, Color::White(),
                                      CENTER, {30, 2}, {220, 80}));
    // Shares the object with the Text it drives; the "0" is only a placeholder until
    // BuildWidgetsScene sets the first amount.
    coins.text = coinText->GetGameObject().AddComponent<AnimateText>();

    Image* heartPill =
        Sliced(AddImage("HeartBar", canvas, "ui/slider_track", {0, 1}, {590, -90}, {260, 84}), 28);
    heartPill->SetColor(Color::Hex(0x264653, 0.85f));
    AddImage("HeartIcon", &heartPill->GetGameObject(), "icons/heart", {0, 0.5f}, {14, 2}, {96, 90});
    Outlined(AddText("Hearts", &heartPill->GetGameObject(), "5", 50, Color::White(), CENTER,
                     {24, 2}, {160, 80}));

    Image* settings =
        AddImage("Settings", canvas, "ui/button_round", {1, 1}, {-100, -92}, {132, 139});
    settings->GetGameObject().AddComponent<GameButton>();
    AddImage("Gear", &settings->GetGameObject(), "icons/settings", CENTER, {0, 6}, {84, 84});
    Image* badge =
        AddImage("Badge", &settings->GetGameObject(), "ui/badge", {1, 1}, {-14, -14}, {56, 56});
    Outlined(AddText("Count", &badge->GetGameObject(), "3", 34, Color::White(), CENTER, {0, 1},
                     {56, 56}),
             3);
    return coins;
}

void BuildMeters(GameObject* panel) {
    // A progress bar filled to 30 %.
    Image* track = Sliced(
        AddImage("ProgressTrack", panel, "ui/slider_track", TOP, {-70, -350}, {680, 64}), 28);
    Image* fill =
        AddImage("ProgressFill", &track->GetGameObject(), "ui/slider_fill", CENTER, {}, {680, 64});
    // Stretching ties the fill to the track's rectangle, so its own 680 by 64 size no longer
    // counts.
    fill->GetRectTransform().Stretch();
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    // Shows 0.3 of the 680-unit width, 204 units. The label below is a separate literal and has to
    // be changed along with it.
    fill->SetFillAmount(0.3f);
    AddText("ProgressLabel", panel, "30%", 52, BROWN, TOP, {350, -350}, {150, 70});

    // A dial filled around its centre.
    Image* dialBack = AddImage("Dial", panel, "ui/dial_back", TOP, {-290, -545}, {210, 210});
    Image* dial =
        AddImage("DialFill", &dialBack->GetGameObject(), "ui/dial", CENTER, {}, {210, 210});
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillOrigin(2);
    // 0.65 of a full turn, 234 degrees.
    dial->SetFillAmount(0.65f);
    AddImage("Clock", &dialBack->GetGameObject(), "icons/clock", CENTER, {}, {100, 100});

    // A slider with its value shown above it.
    RectTransform* sliderRect = Node("Slider", panel, TOP, {110, -575}, {440, 64}, CENTER);
    Image* sliderTrack = sliderRect->GetGameObject().AddComponent<Image>();
    sliderTrack->SetSprite("ui/slider_track");
    Sliced(sliderTrack, 28);
    Image* sliderFill = Sliced(
        AddImage("Fill", &sliderRect->GetGameObject(), "ui/slider_fill", CENTER, {}, {}), 28);
    // With the pivot on the left edge, a change of width moves only the right end.
    sliderFill->GetRectTransform().SetPivot({0, 0.5f});
    RectTransform* area = Node("Handle Area", &sliderRect->GetGameObject(), CENTER, {}, {}, CENTER);
    // Insets the handle's run by 30 at each end: 440 - 60 leaves 380 units. A handle 92 wide,
    // centred on the end of that run, reaches 16 past the track, since half its width is 46.
    area->Stretch({30, 0}, {30, 0});
    Image* handle =
        AddImage("Handle", &area->GetGameObject(), "ui/slider_handle", CENTER, {0, 4}, {92, 96});
    auto* slider = sliderRect->GetGameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(&sliderFill->GetRectTransform());
    slider->SetHandleRect(&handle->GetRectTransform());
    Text* value =
        AddText("SliderValue", panel, "Volume 60", 40, BROWN, TOP, {110, -495}, {440, 60});
    slider->OnValueChanged().AddListener([value](float v) {
        // Adding 0.5 before the cast rounds to the nearest whole number: 0.596 gives 60.1 and so
        // 60, where the bare cast of 59.6 would give 59.
        value->SetText("Volume " + std::to_string(static_cast<int>(v * 100 + 0.5f)));
    });
    slider->SetValue(0.6f);
}

void BuildScrollList(GameObject* panel) {
    Image* frame =
        Sliced(AddImage("ListFrame", panel, "ui/input_field", TOP, {0, -1070}, {860, 330}), 32);
    frame->SetColor(Color::Hex(0xFFE8C7));
    RectTransform* viewport = Node("Viewport", &frame->GetGameObject(), CENTER, {}, {}, CENTER);
    viewport->Stretch({14, 14}, {14, 14});
    viewport->GetGameObject().AddComponent<engine::RectMask2D>();
    // The viewport takes the pointer so the whole list area drags.
    viewport->GetGameObject().AddComponent<Image>()->SetColor(Color::Clear());

    RectTransform* content =
        Node("Content", &viewport->GetGameObject(), {0.5f, 1}, {}, {832, 0}, {0.5f, 1});
    // Spans the viewport's top edge. With the pivot at the top as well, added height grows
    // downwards and the first row stays at the top.
    content->SetAnchors({0, 1}, {1, 1});
    // Between spread anchors the size is a difference from their span, so zero means the full
    // viewport width, 860 - 28 = 832.
    content->SetSizeDelta({0, 0});
    auto* column = content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding({8, 8, 8, 8});
    column->SetSpacing(10);
    column->SetStretchChildren(true);
    // Takes the content's height from its rows, in place of the zero above: 12 rows of 96, 11 gaps
    // of 10 and 16 of padding make 1278, against a viewport 302 high, so there is something to
    // scroll.
    column->SetFitContent(true);

    for (int day = 1; day <= 12; ++day) {
        Image* row = Sliced(
            AddImage("Row", &content->GetGameObject(), "ui/panel", CENTER, {}, {800, 96}), 30);
        if (day % 2 == 0) row->SetColor(Color::Hex(0xFFF0DA));
        // Days 3, 6, 9 and 12 get the heart.
        AddImage("Icon", &row->GetGameObject(), day % 3 == 0 ? "icons/heart" : "icons/coin",
                 {0, 0.5f}, {62, 0}, {64, 64});
        Text* label = AddText("Day", &row->GetGameObject(), fmt::format("Day {}", day), 40, BROWN,
                              {0, 0.5f}, {300, 0}, {360, 80});
        label->SetAlignment(TextAnchor::MiddleLeft);
        // Runs from +25 on day 1 to +300 on day 12; it is only text, nothing is paid out.
        Text* reward = AddText("Reward", &row->GetGameObject(), fmt::format("+{}", day * 25), 40,
                               Color::Hex(0x2E7D32), {1, 0.5f}, {-110, 0}, {180, 80});
        reward->SetAlignment(TextAnchor::MiddleRight);
    }
    auto* scroll = frame->GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
}

void BuildPanel(GameObject* canvas, CoinCounter coins) {
    Image* panel =
        Sliced(AddImage("Panel", canvas, "ui/panel", {0.5f, 0}, {0, 660}, {980, 1260}), 48);
    GameObject* p = &panel->GetGameObject();

    Image* ribbon = AddImage("Ribbon", p, "ui/ribbon", TOP, {0, 10}, {700, 164});
    ribbon->SetType(Image::Type::Sliced);
    ribbon->SetBorder({120, 120, 0, 0});
    Outlined(AddText("Title", &ribbon->GetGameObject(), "Widgets", 66, Color::White(), CENTER,
                     {0, 20}, {460, 100}),
             6);

    AddText("Headline", p, "Sort & Merge!", 78, BROWN, TOP, {0, -165}, {900, 100});
    AddText("Body", p, "Crisp text in two sizes, on a cream panel.", 38, Color::Hex(0x8D5B3B), TOP,
            {0, -240}, {880, 60});

    BuildMeters(p);

    GameButton* play = AddButton("Play", p, "ui/button_green", "PLAY", TOP, {-190, -760});
    GameButton* held = AddButton("Held", p, "ui/button_blue", "HELD", TOP, {190, -760});
    held->GetGameObject().AddComponent<HeldPress>();

    Text* taps =
        AddText("Taps", p, "Tap PLAY", 36, Color::Hex(0x8D5B3B), TOP, {-190, -860}, {340, 50});
    AddText("HeldCaption", p, "pressed look", 36, Color::Hex(0x8D5B3B), TOP, {190, -860},
            {340, 50});
    // The count has to outlive this function, and the listener's captures are const; a shared
    // pointer lets it change the number, and copies of the listener share one count.
    auto count = std::make_shared<int>(0);
    // Captures raw pointers into the canvas, so the label and the coin counter must live as long
    // as the button can be tapped.
    play->AddListener([count, taps, coins] {
        ++*count;
        engine::Log("widgets: PLAY clicked {} time(s)", *count);
        taps->SetText("Taps: " + std::to_string(*count));
        // The first tap takes the opening 1250 to 1500.
        coins.text->SetText(coins.text->CurrentValue() + 250, true);
        coins.icon->ScaleOut();
    });

    BuildScrollList(p);
}

}  // namespace

void BuildWidgetsScene(Scene& scene) {
    BuildWorld(scene);
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<UIScaler>();

    const CoinCounter coins = BuildTopBar(canvas);
    coins.text->SetText(1250, false);
    BuildPanel(canvas, coins);
}

}  // namespace scenes
