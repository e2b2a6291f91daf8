#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameSignal.h"
#include "game/board/BoardTemplates.h"
#include "game/board/DishMergeController.h"
#include "game/board/DragItemController.h"
#include "game/board/ItemController.h"
#include "game/board/StageCatalog.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/progression/ChestDataSO.h"
#include "game/shell/ResourceTable.h"
#include "game/shell/popup/Toast.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/GameplayUIManager.h"
#include "game/stage/ShipperController.h"
#include "game/stage/ShipperManager.h"
#include "levels/records/ItemDataSO.h"
#include "levels/records/StageDataSO.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "services/CloudServicesManager.h"
#include "services/EventSink.h"
#include "services/MediationManager.h"
#include "services/MemoryEventSink.h"
#include "services/SDKManager.h"

// Level records written compactly: rows of level item ids, -1 for an empty slot.
inline TrayData MakeTray(TrayType type, std::vector<std::vector<int>> rows, engine::Vec3 at,
                         int lock = -1, bool ads = false) {
    TrayData tray;
    tray.Type = type;
    tray.WorldPosition = at;
    tray.BlockSkewerId = lock;
    tray.IsAds = ads;
    for (const auto& row : rows) {
        RowSkewerData data;
        for (int id : row) data.SkewerDatas.push_back({id, false});
        tray.RowSkewerDatas.push_back(data);
    }
    return tray;
}

inline StageDataSO MakeStage(std::vector<TrayData> trays, std::vector<int> itemSet,
                             std::string name = "test") {
    StageDataSO stage;
    stage.SetName(std::move(name));
    stage.Config.TrayData = std::move(trays);
    stage.Config.ItemSet = std::move(itemSet);
    return stage;
}

// Trays side by side, a little wider apart than the widest tray.
inline engine::Vec3 Cell(int column, int row = 0) {
    return {(column - 1) * 1.75f, 1.9f - row * 1.9f, 0};
}

// A gameplay scene of one engine with the store, analytics and adverts of a fresh install:
// camera, drag input, stage manager over the game's own board templates, and the popups. Frames are
// 1/60 s; the pointer is driven in world units through the camera.
class StageTest : public testing::Test {
  public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr float kSlotY = scenes::BoardMetrics::SLOT_HEIGHT;
    static constexpr float kDishY = scenes::BoardMetrics::DISH_HEIGHT;

  protected:
    StageTest();
    ~StageTest() override;

    // Loads the gameplay scene playing `stages` (both lists) from level CurrentLevel.
    void Play(std::vector<StageDataSO> stages);
    void Play(StageCatalog catalog);
    void Play(StageDataSO stage) { Play(std::vector<StageDataSO>{std::move(stage)}); }
    void Frames(int n);
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    StageManager& Stage() { return *StageManager::Instance(); }
    DragItemController& Drag() { return *DragItemController::Instance(); }
    TrayController& Tray(int k) { return *Stage().Trays().at(k).Get(); }
    // Kind shown for a level item id in this play.
    int Kind(int id) { return Stage().ItemMix().at(id); }
    std::vector<int> SlotKinds(int k);
    ItemController* SlotItem(int k, int slot) { return Tray(k).GetItemOnTray(true).at(slot); }

    // Pointer in world coordinates; each call queues the event and steps one frame.
    void Press(engine::Vec3 world);
    void MoveTo(engine::Vec3 world);
    void Release(engine::Vec3 world);
    engine::Vec2 Screen(engine::Vec3 world);
    // Picks up the skewer, carries it to the world point in steps and lets it go there, then
    // lets the drop settle.
    void DragTo(ItemController* item, engine::Vec3 world, float settle = 0.6f);
    void DragTo(int fromTray, int slot, int toTray, float settle = 0.6f);

    // The popup on top, its object name ("" when none), and a tap on one of its buttons by
    // object name, through the pointer.
    engine::GameObject* Popup();
    std::string PopupName();
    void PressButton(const std::string& name);
    // A tap on a button of the gameplay display (or anything under the scene's canvases).
    void PressSceneButton(const std::string& name);

    std::vector<std::string> AnalyticsNames() const { return _analytics->Names(); }
    std::vector<std::string> AttributionNames() const { return _attribution->Names(); }

    engine::Engine _engine;
    StageCatalog _catalog;
    engine::Vec3 _mergePoint{0, 4.55f, 0};
    Configs::SceneMode _sceneMode = Configs::SceneMode::GAME;
    const ChestDataSO* _chest = nullptr;
    // Pictures for kinds 0 and 1 only.
    ItemDataSO _items{{{0, "sprites/skewers/kind_00.svg"}, {1, "sprites/skewers/kind_01.svg"}}};
    HalvaneSDK::MemoryEventSink* _analytics = nullptr;
    HalvaneSDK::MemoryEventSink* _attribution = nullptr;
};

// Records the order of merge-related events while alive.
class EventLog {
  public:
    EventLog();
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    const std::vector<std::string>& Lines() const { return _lines; }
    std::string Joined() const;

  private:
    std::vector<std::string> _lines;
};
