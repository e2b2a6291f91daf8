/*
 * Handles one entry of an order from setup until its tick. The template builds the images and
 * passes them through SetParts; Init then sets the kind to wait for and subscribes to the merge
 * event. The first event with that kind leads to Done, which plays the tick, unsubscribes and
 * reports to the customer's controller. The controller counts these reports, so a slot has to
 * report just once.
 */
#include "game/stage/ItemShipperUI.h"

#include "core/EventManager.h"
#include "game/board/BoardCamera.h"
#include "game/shell/TemplateBuilder.h"
#include "game/stage/ShipperController.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITween.h"

using namespace engine;

namespace {

constexpr float TICK_TIME = 0.25f;
constexpr float TICK_START_SCALE = 3;

}  // namespace

void ItemShipperUI::SetParts(Image* iconItem, Image* completeIcon) {
    _iconItem = Ref<Image>(iconItem);
    _completeIcon = Ref<Image>(completeIcon);
}

void ItemShipperUI::Init(int itemId, const Sprite* icon, ShipperController* controller) {
    _itemId = itemId;
    _controller = Ref<ShipperController>(controller);
    if (_iconItem) {
        _iconItem->SetSprite(icon);
        _iconItem->GetGameObject().SetActive(true);
    }
    if (_completeIcon) _completeIcon->GetGameObject().SetActive(false);
    EventManager::OnMerge.Add({this, &ItemShipperUI::OnMergeItem});
    // Mirrors the subscription, so OnDestroy unsubscribes only a slot that was set up and has not
    // finished.
    _listening = true;
}

void ItemShipperUI::OnMergeItem(int itemId) {
    // Without the _complete test, a repeated call for the same kind would take two entries off the
    // controller's count.
    if (_complete || itemId != _itemId) return;
    Done();
}

void ItemShipperUI::Done() {
    _complete = true;
    if (Image* tick = _completeIcon.Get()) {
        tick->GetGameObject().SetActive(true);
        Transform& t = tick->GetTransform();
        // The tick starts at three times its size and fully clear, then shrinks to normal while
        // fading in over the same quarter second.
        t.SetLocalScale({TICK_START_SCALE, TICK_START_SCALE, 1});
        Tween::DoScale(t, 1, TICK_TIME);
        Color c = tick->GetColor();
        c.a = 0;
        tick->SetColor(c);
        Tween::DoFade(*tick, 1, TICK_TIME);
    }
    EventManager::OnMerge.Remove({this, &ItemShipperUI::OnMergeItem});
    _listening = false;
    // The report comes last because the final entry makes the controller start the customer's
    // departure; by then this slot is already marked complete and unsubscribed.
    if (ShipperController* controller = _controller.Get()) controller->CompleteAnItem();
}

void ItemShipperUI::OnDestroy() {
    if (_listening) EventManager::OnMerge.Remove({this, &ItemShipperUI::OnMergeItem});
    _listening = false;
    Tweens::Kill(this);
}

auto ItemShipperUI::PartList() {
    return std::tuple{MemberPart("_iconItem", &ItemShipperUI::_iconItem),
                      MemberPart("_completeIcon", &ItemShipperUI::_completeIcon)};
}

std::vector<std::string> ItemShipperUI::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

Template ItemShipperUITemplate() {
    return [](Transform* parent) {
        GameObject* parentObject = parent ? &parent->Owner() : nullptr;
        RectTransform* root = build::Node("ItemShipperUI", parentObject, build::CENTER, {},
                                          {ItemShipperUI::SLOT_WIDTH, ItemShipperUI::SLOT_HEIGHT});
        GameObject* slot = &root->GetGameObject();
        build::AddImage("Plate", slot, "ui/order_plate", build::CENTER, {0, 0},
                        {ItemShipperUI::SLOT_WIDTH, ItemShipperUI::SLOT_HEIGHT})
            ->SetRaycastTarget(false);
        // The skewer picture is four times as tall as wide.
        constexpr float height = BoardCamera::ORDER_PIECE_HEIGHT;
        // A quarter of the height as width keeps the picture's one-to-four shape.
        Image* icon =
            build::AddImage("Icon", slot, "", build::CENTER, {0, 2}, {height / 4, height});
        icon->SetRaycastTarget(false);
        Image* tick =
            build::AddImage("Tick", slot, "icons/tick", build::CENTER, {18, -60}, {84, 84});
        tick->SetRaycastTarget(false);
        tick->GetGameObject().SetActive(false);
        slot->AddComponent<ItemShipperUI>()->SetParts(icon, tick);
        return slot;
    };
}
