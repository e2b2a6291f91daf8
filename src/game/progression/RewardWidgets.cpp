/*
 * Small display widgets for rewards, and the templates that build two of them. A template creates
 * a root object with its image and text children, adds the widget component to the root and passes
 * the children to SetParts. The children start out blank, and a later Init or SetIcon call
 * supplies the content. The setters test each part before using it, so a widget with a part unset
 * still fills in the rest.
 */
#include "game/progression/RewardWidgets.h"

#include <fmt/format.h>

#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

void ItemAmount::SetParts(Image* icon, Text* amountTxt) {
    _icon = Ref<Image>(icon);
    _amountTxt = Ref<Text>(amountTxt);
}

void ItemAmount::Init(const std::string& icon, const std::string& amount) {
    // An empty name clears the picture instead of looking up a sprite.
    if (_icon) _icon->SetSprite(icon.empty() ? nullptr : Sprite::Find(icon));
    if (_amountTxt) _amountTxt->SetText(amount);
}

void ItemAmountButton::SetParts(GameButton* button, Text* amountTxt) {
    _button = Ref<GameButton>(button);
    _amountTxt = Ref<Text>(amountTxt);
}

void ItemAmountButton::Init(int amount, std::function<void(int)> callback) {
    _amount = amount;
    if (_amountTxt) _amountTxt->SetText(fmt::format("{0}", amount));
    // Calling an empty std::function would throw, so no listener is added without a callback. The
    // listener captures the amount, so a press reports the number given in this call.
    if (_button && callback)
        _button->AddListener([callback = std::move(callback), amount] { callback(amount); });
}

void ItemIcon::SetIcon(const Sprite* sprite, float rotation) {
    if (_icon) _icon->SetSprite(sprite);
    // The widget's own transform turns, not the image's; in ItemIconTemplate the picture is a
    // child of that object and turns with it.
    GetTransform().SetLocalRotation(rotation);
}

void PreviewReward::SetParts(Image* preview, Text* txtValue) {
    _preview = Ref<Image>(preview);
    _txtValue = Ref<Text>(txtValue);
}

void PreviewReward::SetInfo(const std::string& preview, int value) {
    if (_preview) {
        _preview->SetSprite(preview);
        // The native size comes from the current sprite, so this has to follow SetSprite.
        _preview->SetNativeSize();
    }
    if (!_txtValue) return;
    // Zero and negative values hide the text object, and its old text is left in place.
    _txtValue->GetGameObject().SetActive(value > 0);
    if (value > 0) _txtValue->SetText(fmt::format("{0}", value));
}

namespace {

RectTransform* Root(const std::string& name, Transform* parent, Vec2 size) {
    auto* rect = Engine::Current().CreateObject(name, parent)->AddComponent<RectTransform>();
    rect->Place(build::CENTER, build::CENTER, {}, size);
    return rect;
}

}  // namespace

Template ItemAmountTemplate() {
    return [](Transform* parent) {
        RectTransform* root = Root("ItemAmount", parent, {200, 230});
        Image* icon =
            build::AddImage("Icon", &root->GetGameObject(), "", build::TOP, {0, -80}, {150, 150});
        icon->SetPreserveAspect(true);
        Text* amount =
            build::Outlined(build::AddText("Amount", &root->GetGameObject(), "", 50, Color::White(),
                                           build::BOTTOM, {0, 36}, {200, 70}));
        root->GetGameObject().AddComponent<ItemAmount>()->SetParts(icon, amount);
        return &root->GetGameObject();
    };
}

Template ItemIconTemplate() {
    return [](Transform* parent) {
        RectTransform* root = Root("ItemIcon", parent, {150, 150});
        Image* icon =
            build::AddImage("Icon", &root->GetGameObject(), "", build::CENTER, {}, {150, 150});
        icon->SetPreserveAspect(true);
        // The icon takes no part in raycasts, so it does not catch presses meant for what lies
        // beneath it.
        icon->SetRaycastTarget(false);
        root->GetGameObject().AddComponent<ItemIcon>()->SetParts(icon);
        return &root->GetGameObject();
    };
}
