#pragma once

#include "levels/records/ItemDataSO.h"
#include "levels/records/TrayData.h"
#include "platform/Engine.h"

// The board's templates: what an editor would have stored for the skewer, the three trays,
// the dish, the merge dish and the background.
namespace scenes {

// World sizes the templates are drawn at.
struct BoardMetrics {
    static constexpr float SKEWER_WIDTH = 0.3f;
    // The skewer art is four times as tall as wide.
    static constexpr float SKEWER_HEIGHT = 4 * SKEWER_WIDTH;
    static constexpr float SLOT_SPACING = 0.38f;
    // Slot points stand this high above the tray's origin (the skewer's centre).
    static constexpr float SLOT_HEIGHT = 0.42f;
    static constexpr float DISH_HEIGHT = -0.7f;
};

// The box around a tray's origin that the tray takes with its skewers, preview and dishes, and
// with its lid when it has one (an advert lid or a skewer lock).
engine::Rect TrayBounds(TrayType type, bool lidded = false);

engine::Template SkewerTemplate();
engine::Template DishTemplate();
engine::Template TrayTemplate(TrayType type, const ItemDataSO* items);
engine::Template MergeDishTemplate();
// A picture that fills the view of a camera of the given half height and 9:16 shape.
engine::Template BackgroundTemplate(float orthographicSize);

}  // namespace scenes
