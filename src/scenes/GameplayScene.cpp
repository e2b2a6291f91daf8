/*
 * Assembles the gameplay scene in code: camera and backdrop, sound and outfit assets, drag input,
 * the stage manager with its tray templates, and the interface around the board.
 * BuildGameplayScene makes the service objects and passes the shipped levels to
 * BuildGameplaySceneFor, which does the rest for whatever catalog and mode it is given. Order
 * matters where one builder's result feeds the next: the booster bar goes to the stage manager and
 * the tutorial layer, and the customer lane from the gameplay UI goes to the shipper manager. The
 * chest table and level catalog are loaded once and shared by later builds.
 */
#include "scenes/GameplayScene.h"

#include <optional>

#include "game/board/BoardCamera.h"
#include "game/board/BoardTemplates.h"
#include "game/board/DragItemController.h"
#include "game/board/StageCatalog.h"
#include "game/board/StageManager.h"
#include "game/cosmetics/AssetsManager.h"
#include "game/progression/ChestDataSO.h"
#include "game/progression/HeartCoinUI.h"
#include "game/shell/GameLayers.h"
#include "game/shell/SFXManager.h"
#include "game/shell/ShippedItems.h"
#include "game/shell/widgets/UIScaler.h"
#include "game/stage/BoosterDataSO.h"
#include "game/stage/BoosterUIManager.h"
#include "game/stage/GameplayUIManager.h"
#include "game/stage/ShipperController.h"
#include "game/stage/ShipperManager.h"
#include "game/stage/TutorialLayer.h"
#include "game/stage/TutorialManager.h"
#include "game/stage/TutorialPopupDataSO.h"
#include "levels/records/ItemDataSO.h"
#include "platform/log/Log.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PopupLayer.h"
#include "scenes/ServiceObjects.h"

using namespace engine;

namespace scenes {
namespace {

// The board sits a little low, under the display and the customer lane.
constexpr Vec3 CAMERA_POSITION{0, 0.5f, -10};
// The camera as set up here is centred on y 0.5 and sees 5.6 units up and down, so the view spans
// y -5.1 to 6.1 and this point lies 1.55 below the top edge.
constexpr Vec3 MERGE_POINT{0, 4.55f, 0};
// Hearts and coins sit either side of the merge progress bar, under the top row.
constexpr int HEART_COIN_ORDER = 20;
constexpr float HEART_COIN_Y = -128;

void BuildHeartCoinBar(Scene& scene) {
    GameObject* canvas = scene.CreateObject("HeartCoinCanvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(HEART_COIN_ORDER);
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<UIScaler>();
    GameObject* bar = Engine::Current().Instantiate(HeartCoinUITemplate(), &canvas->GetTransform());
    bar->GetComponent<RectTransform>()->SetAnchoredPosition({0, HEART_COIN_Y});
}

}  // namespace

// The result of the first load, failure included, is kept in a static, so after a failed load
// later calls return null without trying again. The pointer stays valid until the program exits.
const ChestDataSO* GameplayChest() {
    static const std::optional<ChestDataSO> chest = ChestDataSO::Load("data/ChestDataSO.json");
    return chest ? &*chest : nullptr;
}

// The loading lambda runs once, on the first call. On failure it logs the error that one time and
// leaves the static empty, so callers get null from then on. The catalog is handed out as mutable
// and shared: a change made through the pointer is seen by the next scene that uses it.
StageCatalog* GameplayLevels() {
    static std::optional<StageCatalog> catalog = []() -> std::optional<StageCatalog> {
        auto loaded = StageCatalog::Load(AssetPath("data/StageContainerSO.json"));
        if (loaded) return std::move(loaded).Value();
        LogError("{}", loaded.Error());
        return std::nullopt;
    }();
    return catalog ? &*catalog : nullptr;
}

void BuildGameplayScene(Scene& scene) {
    BuildServiceObjects();
    BuildGameplaySceneFor(scene, GameplayLevels());
}

void BuildGameplaySceneFor(Scene& scene, StageCatalog* levels, Configs::SceneMode mode) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->GetTransform().SetPosition(CAMERA_POSITION);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(GAMEPLAY_VIEW_SIZE);
    camera->SetBackgroundColor(Color::Hex(0xFFE8C7));
    GameObject* background = Engine::Current().Instantiate(BackgroundTemplate(GAMEPLAY_VIEW_SIZE));
    background->GetTransform().SetPosition({CAMERA_POSITION.x, CAMERA_POSITION.y, 0});
    cameraObject->AddComponent<BoardCamera>()->SetBackground(background);

    scene.CreateObject("SFXManager")->AddComponent<SFXManager>();
    scene.CreateObject("AssetsManager")
        ->AddComponent<AssetsManager>()
        ->SetOutfitAssets(AssetsManager::Shipped());
    GameObject* input = scene.CreateObject("DragItemController");
    input->AddComponent<DragItemController>()->SetLayers(Layers::Mask(PhysicsLayer::Tray),
                                                         Layers::Mask(PhysicsLayer::Skewer));

    const ItemDataSO* items = ShippedItems();
    StageManager::Parts parts;
    parts.stageContainerSo = levels;
    parts.trayTriple = TrayTemplate(TrayType::Triple, items);
    parts.traySingle = TrayTemplate(TrayType::Single, items);
    parts.trayDouble = TrayTemplate(TrayType::Double, items);
    parts.dishMerge = MergeDishTemplate();
    parts.mergePoint = MERGE_POINT;
    parts.chestDataSO = GameplayChest();
    parts.sceneMode = mode;
    auto* stage = scene.CreateObject("StageManager")->AddComponent<StageManager>();
    stage->SetParts(std::move(parts));
    const BoosterBar bar = BuildBoosterBar(nullptr, BoosterDataSO::Game());
    stage->SetBoosterParts(BoosterDataSO::Game(), bar.tutBooster4, bar.tutBooster4First);
    BuildTutorialLayer(bar, BoosterDataSO::Game());
    // The tutorial layer above is built whatever the mode; what the other modes go without is this
    // manager and its popup data.
    if (mode == Configs::SceneMode::GAME)
        scene.CreateObject("TutorialManager")
            ->AddComponent<TutorialManager>()
            ->SetData(TutorialPopupDataSO::Game(true), TutorialPopupDataSO::Game(false));
    BuildHeartCoinBar(scene);
    GameObject* customerLane = nullptr;
    BuildGameplayUI(scene, &customerLane);
    scene.CreateObject("ShipperManager")
        ->AddComponent<ShipperManager>()
        ->SetParts(ShipperTemplate(items), customerLane);
    BuildPopupLayer(scene);
}

}  // namespace scenes
