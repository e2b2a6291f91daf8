#pragma once

#include <string>
#include <vector>

#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class ShipperController;

// One entry of a customer's order: the ordered kind's picture, ticked when three of that kind
// merge anywhere on the board.
class ItemShipperUI : public engine::Component, public WiredParts {
  public:
    // The slot's plate, in canvas units: the ordered picture with a rim.
    static constexpr float SLOT_WIDTH = 84;
    static constexpr float SLOT_HEIGHT = 228;

    void SetParts(engine::Image* iconItem, engine::Image* completeIcon);

    void Init(int itemId, const engine::Sprite* icon, ShipperController* controller);
    void OnMergeItem(int itemId);
    void Done();

    int ItemId() const { return _itemId; }
    bool IsComplete() const { return _complete; }

    void OnDestroy() override;
    std::vector<std::string> MissingParts() const override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    engine::Ref<engine::Image> _iconItem;
    engine::Ref<engine::Image> _completeIcon;
    int _itemId = -1;
    bool _complete = false;
    bool _listening = false;
    engine::Ref<ShipperController> _controller;
};

// An order slot: the kind's picture on a round plate, with the tick over it.
engine::Template ItemShipperUITemplate();
