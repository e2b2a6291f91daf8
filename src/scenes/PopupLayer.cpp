/*
 * Builds an overlay canvas and the manager object that uses it. The canvas comes first because
 * SetParts hands it to the manager along with the toast template.
 */
#include "scenes/PopupLayer.h"

#include "game/shell/popup/BackKey.h"
#include "game/shell/popup/Toast.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/UIScaler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

using namespace engine;

namespace scenes {
namespace {

// Other canvases of the scene must stay below this to be covered.
constexpr int OVERLAY_ORDER = 100;

}  // namespace

void BuildPopupLayer(Scene& scene) {
    GameObject* overlay = scene.CreateObject("OverlayUI");
    overlay->AddComponent<Canvas>()->SetSortingOrder(OVERLAY_ORDER);
    overlay->AddComponent<CanvasScaler>();
    overlay->AddComponent<UIScaler>();
    GameObject* manager = scene.CreateObject("UIManager");
    manager->AddComponent<UIManager>()->SetParts(ToastTemplate(), overlay, nullptr);
    manager->AddComponent<BackKey>();
}

}  // namespace scenes
