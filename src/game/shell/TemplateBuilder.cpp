/*
 * Builds the objects that screens and scenes are made of, each helper resting on a smaller one.
 * Every object starts in Create; canvas parts then pass through Node, which gives them their
 * rectangle, and images, texts and buttons add their component to that node. World objects take
 * Child and AddSprite instead and get no rectangle. Each helper returns what it made or changed,
 * so calls can be nested or chained.
 */
#include "game/shell/TemplateBuilder.h"

#include <algorithm>

#include "game/shell/widgets/GameButton.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace build {
namespace {

GameObject* Create(const std::string& name, GameObject* parent) {
    return Engine::Current().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
}

}  // namespace

// Place takes the pivot second while this takes it last; all four are Vec2, so a swap would still
// compile.
RectTransform* Node(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position,
                    Vec2 size, Vec2 pivot) {
    auto* rect = Create(name, parent)->AddComponent<RectTransform>();
    rect->Place(anchor, pivot, position, size);
    return rect;
}

RectTransform* Fill(const std::string& name, GameObject* parent, Vec2 insetMin, Vec2 insetMax) {
    // The zero size is only a start: Stretch then ties the rectangle to the parent.
    RectTransform* rect = Node(name, parent, CENTER, {}, {});
    rect->Stretch(insetMin, insetMax);
    return rect;
}

Image* AddImage(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
                Vec2 position, Vec2 size) {
    auto* image = Node(name, parent, anchor, position, size)->GetGameObject().AddComponent<Image>();
    // An empty name leaves the sprite unset, for callers that set one later or want none.
    if (!sprite.empty()) image->SetSprite(sprite);
    return image;
}

Image* Sliced(Image* image, float border) {
    image->SetType(Image::Type::Sliced);
    image->SetBorder({border, border, border, border});
    return image;
}

Text* AddText(const std::string& name, GameObject* parent, const std::string& text, float size,
              Color color, Vec2 anchor, Vec2 position, Vec2 box) {
    auto* label = Node(name, parent, anchor, position, box)->GetGameObject().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    return label;
}

// Adds the outline alone; the fill colour stays as AddText set it.
Text* Outlined(Text* text, float width) {
    text->SetOutline(BROWN, width);
    return text;
}

GameButton* AddButton(const std::string& name, GameObject* parent, const std::string& sprite,
                      const std::string& caption, Vec2 anchor, Vec2 position, Vec2 size) {
    Image* face = Sliced(AddImage(name, parent, sprite, anchor, position, size), 56);
    auto* button = face->GetGameObject().AddComponent<GameButton>();
    // Four tenths of the height, capped at 56: the default height of 140 just reaches the cap, and
    // 100 gives 40.
    const float captionSize = std::min(56.f, size.y * 0.4f);
    Outlined(AddText("Label", &face->GetGameObject(), caption, captionSize, Color::White(), CENTER,
                     {0, 6}, {size.x - 20, size.y - 40}));
    return button;
}

GameButton* AddIconButton(const std::string& name, GameObject* parent, const std::string& sprite,
                          const std::string& icon, Vec2 anchor, Vec2 position, Vec2 size) {
    Image* face = AddImage(name, parent, sprite, anchor, position, size);
    auto* button = face->GetGameObject().AddComponent<GameButton>();
    // The icon takes no raycasts, so a tap on it reaches the button face below. On a 100 by 100
    // button it is 60 by 60 and sits 4 above the centre.
    AddImage("Icon", &face->GetGameObject(), icon, CENTER, {0, size.y * 0.04f}, size * 0.6f)
        ->SetRaycastTarget(false);
    return button;
}

void AdvertMark(GameButton* button) {
    if (!button) return;
    // The mark is centred 14 in from the corner and is 76 wide, so it hangs 24 over the left and
    // top edges.
    AddImage("AdvertMark", &button->GetGameObject(), "icons/advert", {0, 1}, {14, -14}, {76, 76})
        ->SetRaycastTarget(false);
}

GameObject* Child(const std::string& name, GameObject* parent, Vec3 localPosition, float scale) {
    GameObject* object = Create(name, parent);
    object->GetTransform().SetLocalPosition(localPosition);
    // Only x and y scale; z stays 1.
    object->GetTransform().SetLocalScale({scale, scale, 1});
    return object;
}

SpriteRenderer* AddSprite(GameObject* object, const std::string& sprite, int layer, int order) {
    auto* renderer = object->AddComponent<SpriteRenderer>();
    if (!sprite.empty()) renderer->SetSprite(sprite);
    renderer->SetSortingLayer(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

}  // namespace build
