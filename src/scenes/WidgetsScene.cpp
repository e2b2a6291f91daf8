#include "scenes/WidgetsScene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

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

constexpr Color kBrown = Color::Hex(0x3B2A20);
constexpr Color kCream = Color::Hex(0xFFF6E9);
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};

// Holds a button down through its own press handling, to show the pressed look.
class HeldPress final : public engine::Component {
  public:
    void Start() override {
        if (auto* button = GetGameObject().GetComponent<GameButton>()) button->OnPointerDown({});
    }
};

RectTransform* Node(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor,
                    Vec2 pivot, Vec2 position, Vec2 size) {
    GameObject* o = scene.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    auto* rect = o->AddComponent<RectTransform>();
    rect->Place(anchor, pivot, position, size);
    return rect;
}

Image* AddImage(Scene& scene, const std::string& name, GameObject* parent,
                const std::string& sprite, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform* rect = Node(scene, name, parent, anchor, kCenter, position, size);
    auto* image = rect->GetGameObject().AddComponent<Image>();
    image->SetSprite(sprite);
    return image;
}

Image* Sliced(Image* image, float border) {
    image->SetType(Image::Type::Sliced);
    image->SetBorder({border, border, border, border});
    return image;
}

Text* AddText(Scene& scene, const std::string& name, GameObject* parent, const std::string& text,
              float size, Color color, Vec2 anchor, Vec2 position, Vec2 box) {
    RectTransform* rect = Node(scene, name, parent, anchor, kCenter, position, box);
    auto* label = rect->GetGameObject().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    return label;
}

// White with the dark-brown outline, for coloured backgrounds.
Text* Outlined(Text* text, float width = 5) {
    text->SetOutline(kBrown, width);
    return text;
}

GameButton* AddGameButton(Scene& scene, const std::string& name, GameObject* parent,
                          const std::string& sprite, const std::string& caption, Vec2 position) {
    Image* face = Sliced(AddImage(scene, name, parent, sprite, kTop, position, {340, 140}), 56);
    auto* button = face->GetGameObject().AddComponent<GameButton>();
    Outlined(AddText(scene, "Label", &face->GetGameObject(), caption, 56, Color::White(), kCenter,
                     {0, 6}, {320, 100}));
    return button;
}

void BuildWorld(Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor(Color::Hex(0xF7B267));
    camera->GetTransform().SetPosition({0, 0, -10});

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
    sprite("skewers/kind_02", {1.3f, 5.95f}, 4, -12);
    sprite("skewers/kind_00", {-1.3f, 5.95f}, 2, 12);
    sprite("skewers/kind_03", {0, 6.0f}, 3);
}

struct CoinCounter {
    AnimateText* text = nullptr;
    AnimateButton* icon = nullptr;
};

CoinCounter BuildTopBar(Scene& scene, GameObject* canvas) {
    CoinCounter coins;
    Image* coinPill = Sliced(
        AddImage(scene, "CoinBar", canvas, "ui/slider_track", {0, 1}, {230, -90}, {320, 84}), 28);
    coinPill->SetColor(Color::Hex(0x264653, 0.85f));
    coins.icon = AddImage(scene, "CoinIcon", &coinPill->GetGameObject(), "icons/coin", {0, 0.5f},
                          {20, 4}, {100, 100})
                     ->GetGameObject()
                     .AddComponent<AnimateButton>();
    Text* coinText = Outlined(AddText(scene, "Coins", &coinPill->GetGameObject(), "0", 50,
                                      Color::White(), kCenter, {30, 2}, {220, 80}));
    coins.text = coinText->GetGameObject().AddComponent<AnimateText>();

    Image* heartPill = Sliced(
        AddImage(scene, "HeartBar", canvas, "ui/slider_track", {0, 1}, {590, -90}, {260, 84}), 28);
    heartPill->SetColor(Color::Hex(0x264653, 0.85f));
    AddImage(scene, "HeartIcon", &heartPill->GetGameObject(), "icons/heart", {0, 0.5f}, {14, 2},
             {96, 90});
    Outlined(AddText(scene, "Hearts", &heartPill->GetGameObject(), "5", 50, Color::White(), kCenter,
                     {24, 2}, {160, 80}));

    Image* settings =
        AddImage(scene, "Settings", canvas, "ui/button_round", {1, 1}, {-100, -92}, {132, 139});
    settings->GetGameObject().AddComponent<GameButton>();
    AddImage(scene, "Gear", &settings->GetGameObject(), "icons/settings", kCenter, {0, 6},
             {84, 84});
    Image* badge = AddImage(scene, "Badge", &settings->GetGameObject(), "ui/badge", {1, 1},
                            {-14, -14}, {56, 56});
    Outlined(AddText(scene, "Count", &badge->GetGameObject(), "3", 34, Color::White(), kCenter,
                     {0, 1}, {56, 56}),
             3);
    return coins;
}

void BuildMeters(Scene& scene, GameObject* panel) {
    // A progress bar filled to 30 %.
    Image* track = Sliced(
        AddImage(scene, "ProgressTrack", panel, "ui/slider_track", kTop, {-70, -350}, {680, 64}),
        28);
    Image* fill = AddImage(scene, "ProgressFill", &track->GetGameObject(), "ui/slider_fill",
                           kCenter, {}, {680, 64});
    fill->GetRectTransform().Stretch();
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.3f);
    AddText(scene, "ProgressLabel", panel, "30%", 52, kBrown, kTop, {350, -350}, {150, 70});

    // A dial filled around its centre.
    Image* dialBack =
        AddImage(scene, "Dial", panel, "ui/dial_back", kTop, {-290, -545}, {210, 210});
    Image* dial =
        AddImage(scene, "DialFill", &dialBack->GetGameObject(), "ui/dial", kCenter, {}, {210, 210});
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillOrigin(2);
    dial->SetFillAmount(0.65f);
    AddImage(scene, "Clock", &dialBack->GetGameObject(), "icons/clock", kCenter, {}, {100, 100});

    // A slider with its value shown above it.
    RectTransform* sliderRect = Node(scene, "Slider", panel, kTop, kCenter, {110, -575}, {440, 64});
    Image* sliderTrack = sliderRect->GetGameObject().AddComponent<Image>();
    sliderTrack->SetSprite("ui/slider_track");
    Sliced(sliderTrack, 28);
    Image* sliderFill = Sliced(
        AddImage(scene, "Fill", &sliderRect->GetGameObject(), "ui/slider_fill", kCenter, {}, {}),
        28);
    sliderFill->GetRectTransform().SetPivot({0, 0.5f});
    RectTransform* area =
        Node(scene, "Handle Area", &sliderRect->GetGameObject(), kCenter, kCenter, {}, {});
    area->Stretch({30, 0}, {30, 0});
    Image* handle = AddImage(scene, "Handle", &area->GetGameObject(), "ui/slider_handle", kCenter,
                             {0, 4}, {92, 96});
    auto* slider = sliderRect->GetGameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(&sliderFill->GetRectTransform());
    slider->SetHandleRect(&handle->GetRectTransform());
    Text* value =
        AddText(scene, "SliderValue", panel, "Volume 60", 40, kBrown, kTop, {110, -495}, {440, 60});
    slider->OnValueChanged().AddListener([value](float v) {
        value->SetText("Volume " + std::to_string(static_cast<int>(v * 100 + 0.5f)));
    });
    slider->SetValue(0.6f);
}

void BuildScrollList(Scene& scene, GameObject* panel) {
    Image* frame = Sliced(
        AddImage(scene, "ListFrame", panel, "ui/input_field", kTop, {0, -1070}, {860, 330}), 32);
    frame->SetColor(Color::Hex(0xFFE8C7));
    RectTransform* viewport =
        Node(scene, "Viewport", &frame->GetGameObject(), kCenter, kCenter, {}, {});
    viewport->Stretch({14, 14}, {14, 14});
    viewport->GetGameObject().AddComponent<engine::RectMask2D>();
    // The viewport takes the pointer so the whole list area drags.
    viewport->GetGameObject().AddComponent<Image>()->SetColor(Color::Clear());

    RectTransform* content =
        Node(scene, "Content", &viewport->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {}, {832, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetSizeDelta({0, 0});
    auto* column = content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding({8, 8, 8, 8});
    column->SetSpacing(10);
    column->SetStretchChildren(true);
    column->SetFitContent(true);

    for (int day = 1; day <= 12; ++day) {
        Image* row = Sliced(
            AddImage(scene, "Row", &content->GetGameObject(), "ui/panel", kCenter, {}, {800, 96}),
            30);
        if (day % 2 == 0) row->SetColor(Color::Hex(0xFFF0DA));
        AddImage(scene, "Icon", &row->GetGameObject(), day % 3 == 0 ? "icons/heart" : "icons/coin",
                 {0, 0.5f}, {62, 0}, {64, 64});
        Text* label = AddText(scene, "Day", &row->GetGameObject(), fmt::format("Day {}", day), 40,
                              kBrown, {0, 0.5f}, {300, 0}, {360, 80});
        label->SetAlignment(TextAnchor::MiddleLeft);
        Text* reward = AddText(scene, "Reward", &row->GetGameObject(), fmt::format("+{}", day * 25),
                               40, Color::Hex(0x2E7D32), {1, 0.5f}, {-110, 0}, {180, 80});
        reward->SetAlignment(TextAnchor::MiddleRight);
    }
    auto* scroll = frame->GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
}

void BuildPanel(Scene& scene, GameObject* canvas, CoinCounter coins) {
    Image* panel =
        Sliced(AddImage(scene, "Panel", canvas, "ui/panel", {0.5f, 0}, {0, 660}, {980, 1260}), 48);
    GameObject* p = &panel->GetGameObject();

    Image* ribbon = AddImage(scene, "Ribbon", p, "ui/ribbon", kTop, {0, 10}, {700, 164});
    ribbon->SetType(Image::Type::Sliced);
    ribbon->SetBorder({120, 120, 0, 0});
    Outlined(AddText(scene, "Title", &ribbon->GetGameObject(), "Widgets", 66, Color::White(),
                     kCenter, {0, 20}, {460, 100}),
             6);

    AddText(scene, "Headline", p, "Sort & Merge!", 78, kBrown, kTop, {0, -165}, {900, 100});
    AddText(scene, "Body", p, "Crisp text in two sizes, on a cream panel.", 38,
            Color::Hex(0x8D5B3B), kTop, {0, -240}, {880, 60});

    BuildMeters(scene, p);

    GameButton* play = AddGameButton(scene, "Play", p, "ui/button_green", "PLAY", {-190, -760});
    GameButton* held = AddGameButton(scene, "Held", p, "ui/button_blue", "HELD", {190, -760});
    held->GetGameObject().AddComponent<HeldPress>();

    Text* taps = AddText(scene, "Taps", p, "Tap PLAY", 36, Color::Hex(0x8D5B3B), kTop, {-190, -860},
                         {340, 50});
    AddText(scene, "HeldCaption", p, "pressed look", 36, Color::Hex(0x8D5B3B), kTop, {190, -860},
            {340, 50});
    auto count = std::make_shared<int>(0);
    play->AddListener([count, taps, coins] {
        ++*count;
        engine::Log("widgets: PLAY clicked {} time(s)", *count);
        taps->SetText("Taps: " + std::to_string(*count));
        coins.text->SetText(coins.text->CurrentValue() + 250, true);
        coins.icon->ScaleOut();
    });

    BuildScrollList(scene, p);
}

}  // namespace

void BuildWidgetsScene(Scene& scene) {
    BuildWorld(scene);
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<UIScaler>();

    const CoinCounter coins = BuildTopBar(scene, canvas);
    coins.text->SetText(1250, false);
    BuildPanel(scene, canvas, coins);
}

}  // namespace scenes
