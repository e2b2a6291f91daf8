/*
 * Builds two scenes: the level editor and the play test opened from it. For the editor, the panel
 * and dialog builders each fill their share of one LevelEditor::Parts, which is handed over only
 * when all widgets exist. Tool buttons reach the editor through a table of captions, sprites and
 * actions. The play test reuses the gameplay scene in edit mode and lays a button over it that
 * leads back.
 */
#include "scenes/EditorScene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/board/BoardCamera.h"
#include "game/board/BoardTemplates.h"
#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/editor/EditorPlay.h"
#include "game/editor/EditorSession.h"
#include "game/editor/LevelEditor.h"
#include "game/shell/SFXManager.h"
#include "game/shell/ShippedItems.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/GameButton.h"
#include "game/shell/widgets/UIScaler.h"
#include "levels/records/ItemDataSO.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameplayScene.h"
#include "scenes/PopupLayer.h"
#include "scenes/ServiceObjects.h"

using namespace engine;
using namespace build;

namespace scenes {
namespace {

// The panels' heights in the 1080 x 1920 reference; the board fits between them.
constexpr float TOP_PANEL = 420;
constexpr float BOTTOM_PANEL = 640;
constexpr float SCREEN = 1920;
constexpr int PANEL_ORDER = 20;
// Higher than the panels, so the dialog is drawn over them and the pointer reaches it first.
constexpr int DIALOG_ORDER = 40;
constexpr Vec3 CAMERA_POSITION{0, 0, -10};
constexpr float BUTTON_WIDTH = 112;
constexpr float BUTTON_HEIGHT = 80;
// Leaves 6 units between buttons; a row of nine spans 8 * 118 + 112 = 1056, just inside the 1060
// wide panel.
constexpr float BUTTON_PITCH = 118;
constexpr int BUTTONS_PER_ROW = 9;
constexpr float PALETTE_PITCH = 58;
// Eighteen cells of width 34 span 17 * 58 + 34 = 1020 of the panel's 1060, so a wider pitch or one
// more column would not fit.
constexpr int PALETTE_PER_ROW = 18;
constexpr int DIALOG_BUTTONS = 6;

GameObject* MakeCanvas(Scene& scene, const std::string& name, int order) {
    GameObject* canvas = scene.CreateObject(name);
    canvas->AddComponent<Canvas>()->SetSortingOrder(order);
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<UIScaler>();
    return canvas;
}

// Starts out empty; the returned pointer goes into LevelEditor::Parts so the text can be set
// later. Shrinking keeps a long message inside its box.
Text* Line(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 at, Vec2 box, float size,
           TextAnchor align = TextAnchor::MiddleLeft) {
    Text* text = AddText(name, parent, "", size, BROWN, anchor, at, box);
    text->SetAlignment(align);
    text->SetShrinkToFit(true);
    return text;
}

// A small button of the tool panel: a nine-slice face and an outlined caption.
GameButton* ToolButton(GameObject* parent, const std::string& sprite, const std::string& caption,
                       Vec2 at) {
    Image* face =
        Sliced(AddImage(caption, parent, sprite, BOTTOM, at, {BUTTON_WIDTH, BUTTON_HEIGHT}), 24);
    auto* button = face->GetGameObject().AddComponent<GameButton>();
    Text* label = Outlined(AddText("Label", &face->GetGameObject(), caption, 30, Color::White(),
                                   CENTER, {0, 3}, {BUTTON_WIDTH - 10, BUTTON_HEIGHT - 16}),
                           3);
    label->SetWrap(false);
    label->SetShrinkToFit(true);
    // Leaves the face as the graphic the pointer hits, not the caption drawn over it.
    label->SetRaycastTarget(false);
    return button;
}

// The action is a plain function pointer, so the lambdas in the table can capture nothing and get
// the editor as an argument.
struct Tool {
    const char* caption;
    const char* sprite;
    void (*action)(LevelEditor&);
};

// The order of the entries is the layout: nine to a row, with the blank lines marking the row
// ends. An entry added in the middle pushes all later ones along. The captions also label the
// buttons in parts.tools, so changing one changes what the editor receives. The table is built on
// the first call and shared afterwards.
const std::vector<Tool>& Tools() {
    static const std::vector<Tool> tools = {
        {"+Triple", "ui/button_green", [](LevelEditor& e) { e.AddTray(TrayType::Triple); }},
        {"+Double", "ui/button_green", [](LevelEditor& e) { e.AddTray(TrayType::Double); }},
        {"+Single", "ui/button_green", [](LevelEditor& e) { e.AddTray(TrayType::Single); }},
        {"Type", "ui/button_blue", [](LevelEditor& e) { e.CycleTrayType(); }},
        {"Delete", "ui/button_red", [](LevelEditor& e) { e.DeleteTray(); }},
        {"Lock", "ui/button_blue", [](LevelEditor& e) { e.ToggleLock(); }},
        {"Advert", "ui/button_blue", [](LevelEditor& e) { e.ToggleAds(); }},
        {"Cover", "ui/button_blue", [](LevelEditor& e) { e.ToggleCoverTool(); }},
        {"Undo", "ui/button_yellow", [](LevelEditor& e) { e.Undo(); }},

        {"Row <", "ui/button_blue", [](LevelEditor& e) { e.ShowRow(-1); }},
        {"Row >", "ui/button_blue", [](LevelEditor& e) { e.ShowRow(1); }},
        {"+Row", "ui/button_green", [](LevelEditor& e) { e.AddRow(); }},
        {"-Row", "ui/button_red", [](LevelEditor& e) { e.RemoveRow(); }},
        {"Time -", "ui/button_blue", [](LevelEditor& e) { e.StepTime(-10); }},
        {"Time +", "ui/button_blue", [](LevelEditor& e) { e.StepTime(10); }},
        {"+Order", "ui/button_green", [](LevelEditor& e) { e.AddOrder(); }},
        {"-Order", "ui/button_red", [](LevelEditor& e) { e.RemoveOrder(); }},
        {"Redo", "ui/button_yellow", [](LevelEditor& e) { e.Redo(); }},

        {"Kinds", "ui/button_blue", [](LevelEditor& e) { e.CycleOrderKinds(); }},
        {"Secs -", "ui/button_blue", [](LevelEditor& e) { e.StepOrderSeconds(-10); }},
        {"Secs +", "ui/button_blue", [](LevelEditor& e) { e.StepOrderSeconds(10); }},
        {"Share", "ui/button_blue", [](LevelEditor& e) { e.StepCustomerShare(); }},
        {"< Step", "ui/button_yellow", [](LevelEditor& e) { e.StepPlan(-1); }},
        {"Step >", "ui/button_yellow", [](LevelEditor& e) { e.StepPlan(1); }},
        {"Play", "ui/button_green", [](LevelEditor& e) { e.Play(); }},
        {"Save", "ui/button_green", [](LevelEditor& e) { e.Save(); }},
        {"List", "ui/button_green", [](LevelEditor& e) { e.OpenListDialog(); }},
    };
    return tools;
}

void BuildTopPanel(GameObject* canvas, LevelEditor::Parts& parts) {
    // Offset and height both follow from TOP_PANEL (218 and 404), the same constant that sets the
    // board camera's upper band, so panel and board move together.
    Image* panel = Sliced(AddImage("VerdictPanel", canvas, "ui/panel", TOP, {0, -TOP_PANEL / 2 - 8},
                                   {1060, TOP_PANEL - 16}),
                          40);
    GameObject* p = &panel->GetGameObject();
    parts.title = Line("Title", p, TOP, {0, -45}, {980, 56}, 44, TextAnchor::MiddleCenter);
    for (int i = 0; i < 5; ++i) {
        // The first line is taller and set apart at -100; the others follow at -171, -217, -263
        // and -309. The step of 46 leaves 2 units between boxes 44 high.
        const float y = i == 0 ? -100.f : -125.f - 46.f * i;
        LevelEditor::VerdictLine line;
        line.text = Line(fmt::format("Verdict{}", i), p, TOP, {30, y}, {920, i == 0 ? 66.f : 44.f},
                         i == 0 ? 24 : 32);
        Image* spinner = AddImage("Spinner", p, "icons/replay", TOP, {-475, y}, {40, 40});
        spinner->SetRaycastTarget(false);
        line.spinner = &spinner->GetGameObject();
        parts.verdict.push_back(line);
    }
    // Lands at -364, below the last verdict line at -309; adding verdict lines would run into it.
    parts.status = Line("Status", p, TOP, {0, -TOP_PANEL + 56}, {980, 36}, 24);
}

void BuildBottomPanel(GameObject* canvas, LevelEditor::Parts& parts, LevelEditor* editor) {
    Image* panel = Sliced(AddImage("ToolPanel", canvas, "ui/panel", BOTTOM,
                                   {0, BOTTOM_PANEL / 2 + 8}, {1060, BOTTOM_PANEL - 16}),
                          40);
    GameObject* p = &panel->GetGameObject();
    parts.info = Line("Info", p, TOP, {0, -40}, {1000, 44}, 26, TextAnchor::MiddleCenter);
    // The palette: every kind of the item table, two rows.
    parts.paletteFrame =
        &AddImage("Picked", p, "ui/select_frame", BOTTOM, {0, 0}, {56, 128})->GetGameObject();
    // Without an item table the palette stays empty, but the frame and the tool buttons are still
    // built.
    if (parts.items) {
        const auto& configs = parts.items->ItemConfigs;
        for (size_t i = 0; i < configs.size(); ++i) {
            const int col = static_cast<int>(i) % PALETTE_PER_ROW;
            const int row = static_cast<int>(i) / PALETTE_PER_ROW;
            // Columns are centred on the panel: kind 20 is column 2 of row 1, at x = (2 - 8.5) *
            // 58 = -377 and y = 460 - 136 = 324. A third row would come down to 188, among the
            // tool buttons.
            const Vec2 at{(col - (PALETTE_PER_ROW - 1) / 2.f) * PALETTE_PITCH, 460.f - row * 136};
            Image* cell =
                AddImage(fmt::format("Kind{}", configs[i].id), p, "", BOTTOM, at, {34, 124});
            cell->SetSprite(ItemSprite(parts.items, configs[i].id));
            // The cells are tall and narrow, 34 x 124, so a sprite of other proportions would be
            // stretched without this.
            cell->SetPreserveAspect(true);
            // Pairs the button with the item's id, not its index, so the palette does not depend
            // on the table's order.
            parts.palette.emplace_back(configs[i].id,
                                       cell->GetGameObject().AddComponent<GameButton>());
        }
    }
    const auto& tools = Tools();
    for (size_t i = 0; i < tools.size(); ++i) {
        const int col = static_cast<int>(i) % BUTTONS_PER_ROW;
        const int row = static_cast<int>(i) / BUTTONS_PER_ROW;
        // Tool 13 is column 4 of row 1, at x = 0 and y = 224 - 92 = 132. The three rows stand at
        // 224, 132 and 40.
        const Vec2 at{(col - (BUTTONS_PER_ROW - 1) / 2.f) * BUTTON_PITCH, 224.f - row * 92};
        GameButton* button = ToolButton(p, tools[i].sprite, tools[i].caption, at);
        auto action = tools[i].action;
        // Captures the editor's address and a copy of the function pointer, nothing from the loop.
        // The editor has no parts yet at this point, which is fine because the action runs only on
        // a click.
        button->AddListener([editor, action] { action(*editor); });
        parts.tools.emplace_back(tools[i].caption, button);
    }
}

// Builds one dialog with a blank message and six blank buttons, to be filled in for each question.
// The buttons are stored from left to right, and their labels are not recorded separately.
LevelEditor::Dialog BuildDialog(Scene& scene) {
    LevelEditor::Dialog dialog;
    GameObject* canvas = MakeCanvas(scene, "EditorDialog", DIALOG_ORDER);
    // Far larger than the 1080 x 1920 reference, so the shade still covers the screen at other
    // proportions.
    Image* shade = AddImage("Backdrop", canvas, "", CENTER, {0, 0}, {4000, 4000});
    shade->SetColor(NIGHT.WithAlpha(0.6f));
    dialog.root = canvas;
    Image* panel = Sliced(AddImage("Panel", canvas, "ui/panel", CENTER, {0, 0}, {1000, 520}), 40);
    GameObject* p = &panel->GetGameObject();
    Image* ribbon = Sliced(AddImage("Ribbon", p, "ui/ribbon", TOP, {0, 10}, {620, 120}), 40);
    Outlined(AddText("Title", &ribbon->GetGameObject(), "Level editor", 48, Color::White(), CENTER,
                     {0, 8}, {560, 80}));
    dialog.message = AddText("Message", p, "", 40, BROWN, CENTER, {0, 40}, {880, 240});
    dialog.message->SetWrap(true);
    dialog.message->SetShrinkToFit(true);
    for (int i = 0; i < DIALOG_BUTTONS; ++i) {
        const float pitch = 156;
        // Six buttons run from x = -390 to 390, and the pitch of 156 leaves 10 units between faces
        // 146 wide.
        const Vec2 at{(i - (DIALOG_BUTTONS - 1) / 2.f) * pitch, 60};
        Image* face = Sliced(
            AddImage(fmt::format("Choice{}", i), p, "ui/button_green", BOTTOM, at, {146, 96}), 28);
        auto* button = face->GetGameObject().AddComponent<GameButton>();
        Text* label = Outlined(AddText("Label", &face->GetGameObject(), "", 32, Color::White(),
                                       CENTER, {0, 3}, {132, 80}),
                               3);
        label->SetWrap(false);
        label->SetShrinkToFit(true);
        dialog.buttons.push_back(button);
    }
    // Starts hidden. An inactive canvas is also skipped by the pointer's raycast, so the panels
    // below stay usable until dialog.root is activated.
    canvas->SetActive(false);
    return dialog;
}

}  // namespace

void BuildEditorScene(Scene& scene) {
    // Without a session there is nothing to edit, and the scene is left empty, without even a
    // camera.
    if (!EditorSession::Current()) {
        LogError("the editor scene needs an open level (--edit)");
        return;
    }
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->GetTransform().SetPosition(CAMERA_POSITION);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(GAMEPLAY_VIEW_SIZE);
    camera->SetBackgroundColor(Color::Hex(0xFFE8C7));
    // Uses the same view size as the camera above, so the two should be changed together.
    GameObject* background = Engine::Current().Instantiate(BackgroundTemplate(GAMEPLAY_VIEW_SIZE));
    auto* fit = cameraObject->AddComponent<BoardCamera>();
    fit->SetBackground(background);
    // The bands are fractions of the screen height: 420 / 1920 is about 0.219 at the top and 640 /
    // 1920 about 0.333 at the bottom, leaving some 0.448 for the board.
    fit->SetBands({TOP_PANEL / SCREEN, BOTTOM_PANEL / SCREEN});

    scene.CreateObject("SFXManager")->AddComponent<SFXManager>();
    const ItemDataSO* items = ShippedItems();
    StageManager::Parts board;
    board.trayTriple = TrayTemplate(TrayType::Triple, items);
    board.traySingle = TrayTemplate(TrayType::Single, items);
    board.trayDouble = TrayTemplate(TrayType::Double, items);
    // Has to be set before SetParts, as `board` is moved from there and is not to be used
    // afterwards.
    board.sceneMode = Configs::SceneMode::EDIT;
    auto* stage = scene.CreateObject("StageManager")->AddComponent<StageManager>();
    stage->SetParts(std::move(board));

    GameObject* canvas = MakeCanvas(scene, "EditorCanvas", PANEL_ORDER);
    // Created before the panels because the tool buttons capture its pointer, yet given its parts
    // last, once the panels and the dialog have filled them.
    auto* editor = scene.CreateObject("LevelEditor")->AddComponent<LevelEditor>();
    LevelEditor::Parts parts;
    parts.stage = stage;
    parts.camera = fit;
    parts.items = items;
    BuildTopPanel(canvas, parts);
    BuildBottomPanel(canvas, parts, editor);
    parts.dialog = BuildDialog(scene);
    editor->SetParts(std::move(parts));
    // The guard belongs to the engine, not to the scene, and MayQuit is a static function, so it
    // holds no pointer to this editor.
    Engine::Current().SetQuitGuard(LevelEditor::MayQuit);
}

void BuildEditorPlayScene(Scene& scene) {
    BuildServiceObjects();
    // Edit mode is passed here too, matching the mode the editor gives its own board.
    BuildGameplaySceneFor(scene, nullptr, Configs::SceneMode::EDIT);
    scene.CreateObject("EditorPlay")->AddComponent<EditorPlay>();
    // Shares the dialog's order of 40; the two canvases are built in different scenes.
    GameObject* canvas = MakeCanvas(scene, "EditorBack", DIALOG_ORDER);
    GameButton* back =
        AddButton("Edit", canvas, "ui/button_yellow", "Edit", {0, 1}, {150, -300}, {220, 110});
    // Calls a static function and captures nothing, so the listener depends on no object of this
    // scene.
    back->AddListener([] { EditorPlay::BackToEditor(); });
}

}  // namespace scenes
