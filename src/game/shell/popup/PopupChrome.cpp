/*
 * Builds the frame that popups share and returns pointers to the pieces a template goes on to
 * fill. The backdrop and the group alpha sit on the root, which stretches over the parent. The
 * ribbon, body and close button hang under the panel, so they slide with it while the backdrop
 * stays still.
 */
#include "game/shell/popup/PopupChrome.h"

#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr Color BACKDROP = Color::Hex(0x264653, 0.72f);
constexpr float PANEL_BORDER = 48;
constexpr Vec2 RIBBON_SIZE{720, 168};
constexpr float RIBBON_RISE = 30;
constexpr Vec2 CLOSE_SIZE{120, 126};

}  // namespace

PopupChrome BuildPopupChrome(Transform* parent, const std::string& name, const std::string& title,
                             PopupChromeStyle style) {
    PopupChrome chrome;
    GameObject* root = Engine::Current().CreateObject(name, parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<Image>()->SetColor(BACKDROP);
    root->AddComponent<CanvasGroup>();
    chrome.root = root;

    Image* panel = build::Sliced(build::AddImage("Panel", root, "ui/panel", build::CENTER,
                                                 style.panelPosition, style.panelSize),
                                 PANEL_BORDER);
    chrome.panel = &panel->GetRectTransform();
    GameObject* p = &panel->GetGameObject();

    Image* ribbon =
        build::AddImage("Ribbon", p, "ui/ribbon", build::TOP, {0, RIBBON_RISE}, RIBBON_SIZE);
    ribbon->SetType(Image::Type::Sliced);
    ribbon->SetBorder({120, 120, 0, 0});
    chrome.title =
        build::Outlined(build::AddText("Title", &ribbon->GetGameObject(), title, 66, Color::White(),
                                       build::CENTER, {0, 20}, {520, 100}),
                        6);
    // The top inset is the ribbon's height less the part that rises above the panel, 168 - 30 =
    // 138, so content starts below the ribbon.
    chrome.body =
        &build::Fill("Body", p, {40, 40}, {40, RIBBON_SIZE.y - RIBBON_RISE})->GetGameObject();
    // Without this style flag `chrome.closeButton` stays null, and a template that wires it must
    // allow for that.
    if (style.closeButton)
        chrome.closeButton = build::AddIconButton("Close", p, "ui/button_round", "icons/close",
                                                  {1, 1}, {-20, -10}, CLOSE_SIZE);
    return chrome;
}
