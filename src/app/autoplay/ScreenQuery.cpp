/*
 * Answers the autoplay bot's questions by reading live UI and board objects, and keeps no state of
 * its own. Buttons are looked up by object name inside a popup, and the two position helpers turn
 * a UI element or a world point into screen coordinates. A missing manager or canvas is answered
 * with null, false or an empty optional.
 */
#include "app/autoplay/ScreenQuery.h"

#include "game/board/DragItemController.h"
#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace app {

bool DoneGrowing(const GameButton& button, const GameObject& popup) {
    // Scale is checked on the button and each parent below the popup, since a parent still growing
    // shrinks the button too; the popup's own scale is not looked at.
    for (const Transform* t = &button.GetTransform(); t && t != &popup.GetTransform();
         t = t->Parent())
        if (t->LocalScale().x < 0.999f) return false;
    return true;
}

GameButton* FindButton(GameObject& popup, std::string_view name) {
    for (GameButton* button : popup.GetComponentsInChildren<GameButton>())
        if (button->GetGameObject().Name() == name) return button;
    return nullptr;
}

bool ShownIn(GameObject& root, std::string_view name) {
    for (const RectTransform* rect : root.GetComponentsInChildren<RectTransform>())
        if (rect->GetGameObject().Name() == name) return true;
    return false;
}

std::optional<Vec2> ScreenCentre(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return std::nullopt;
    return canvas->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
}

Vec2 Screen(Vec3 world) {
    const Camera* cam = Camera::Main();
    // Without a main camera the world x and y pass through unchanged.
    const Vec3 p = cam ? cam->WorldToScreenPoint(world) : world;
    return {p.x, p.y};
}

GameObject* OpenPopup() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetCurrentPopup() : nullptr;
}

bool BoardSettled() {
    const StageManager* stage = StageManager::Instance();
    // A missing stage counts as not settled.
    if (!stage || stage->State() != Configs::GameState::PLAYING) return false;
    if (const auto* drag = DragItemController::Instance(); drag && drag->IsDrag()) return false;
    for (const auto& tray : stage->Trays()) {
        if (!tray) continue;
        if (tray->GetTransform().LocalScale().x < 0.999f) return false;
        for (const ItemController* item : tray->GetItemOnTray(false))
            if (item->BlockDrag()) return false;
    }
    return true;
}

}  // namespace app
