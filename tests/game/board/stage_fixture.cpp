/*
 * Builds a small game around one engine and drives it frame by frame for the board tests. The
 * constructor sets up the services and registers the scenes, Play stores a catalog and loads the
 * gameplay scene over it, and the pointer helpers turn world points into screen points, queue an
 * input event and step a frame. Engine time moves through Frames, so a test's seconds are counted
 * in steps. EventLog notes the event signals in the order they are raised.
 */
#include "stage_fixture.h"

#include <fmt/format.h>

#include "game/shell/GameLayers.h"

using namespace engine;

StageTest::StageTest() {
    // These marks belong to the process, not to the engine, so each test clears them before asking
    // for the services again.
    HalvaneSDK::CloudServicesManager::ResetQuit();
    HalvaneSDK::SDKManager::ResetQuit();
    HalvaneSDK::MediationManager::ResetQuit();
    SetStore(nullptr);
    RegisterResources();
    auto analytics = std::make_unique<HalvaneSDK::MemoryEventSink>();
    auto attribution = std::make_unique<HalvaneSDK::MemoryEventSink>();
    // Plain pointers are taken before ownership moves to the SDK, so the tests can still read the
    // recorded names.
    _analytics = analytics.get();
    _attribution = attribution.get();
    HalvaneSDK::SetAnalytics(std::move(analytics));
    HalvaneSDK::SetAttribution(std::move(attribution));
    _engine.GetOrAddSystem<Input>();
    _engine.GetOrAddSystem<Physics2D>();
    _engine.GetOrAddSystem<RenderSystem>();
    _engine.RegisterScene(0, "Empty", [](Scene&) {});
    // Runs at each load of scene 2 and reads the members through this, so _sceneMode, _chest and
    // _catalog must hold their values before the load.
    _engine.RegisterScene(2, "Gameplay", [this](Scene& scene) {
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->GetTransform().SetPosition({0, 0.9f, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(6.2f);
        scene.CreateObject("Drag")->AddComponent<DragItemController>()->SetLayers(
            Layers::Mask(PhysicsLayer::Tray), Layers::Mask(PhysicsLayer::Skewer));
        StageManager::Parts parts;
        parts.stageContainerSo = &_catalog;
        parts.trayTriple = scenes::TrayTemplate(TrayType::Triple, &_items);
        parts.traySingle = scenes::TrayTemplate(TrayType::Single, &_items);
        parts.trayDouble = scenes::TrayTemplate(TrayType::Double, &_items);
        parts.dishMerge = scenes::MergeDishTemplate();
        parts.mergePoint = _mergePoint;
        parts.sceneMode = _sceneMode;
        parts.chestDataSO = _chest;
        scene.CreateObject("StageManager")->AddComponent<StageManager>()->SetParts(parts);
        GameObject* lane = nullptr;
        // Fills lane, which the ShipperManager below needs, so the display is built first.
        BuildGameplayUI(scene, &lane);
        scene.CreateObject("ShipperManager")
            ->AddComponent<ShipperManager>()
            ->SetParts(ShipperTemplate(&_items), lane);
        GameObject* overlay = scene.CreateObject("OverlayUI");
        overlay->AddComponent<Canvas>()->SetSortingOrder(100);
        overlay->AddComponent<CanvasScaler>();
        scene.CreateObject("UIManager")
            ->AddComponent<UIManager>()
            ->SetParts(ToastTemplate(), overlay, nullptr);
    });
    _engine.LoadScene(0);
    HalvaneSDK::CloudServicesManager::Instance();
    Frames(1);
}

StageTest::~StageTest() {
    // The body runs before the members go, so the store is already dropped when _engine is torn
    // down.
    SetStore(nullptr);
}

void StageTest::Play(std::vector<StageDataSO> stages) {
    Play(StageCatalog::FromStages(stages, stages));
}

void StageTest::Play(StageCatalog catalog) {
    // The stage manager gets the address of _catalog, so the new one must be in place before the
    // load.
    _catalog = std::move(catalog);
    _engine.LoadScene(2);
    Frames(1);
}

void StageTest::Frames(int n) {
    for (int i = 0; i < n; ++i) _engine.Step(kFrame);
}

std::vector<int> StageTest::SlotKinds(int k) {
    std::vector<int> kinds;
    // Empty slots come back as null and are kept as -1, so an index in the result is a slot
    // number.
    for (ItemController* item : Tray(k).GetItemOnTray(true))
        kinds.push_back(item ? item->ID() : -1);
    return kinds;
}

Vec2 StageTest::Screen(Vec3 world) {
    const Vec3 p = Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void StageTest::Press(Vec3 world) {
    Input::InjectPointerDown(Screen(world));
    Frames(1);
}

void StageTest::MoveTo(Vec3 world) {
    Input::InjectPointerMove(Screen(world));
    Frames(1);
}

void StageTest::Release(Vec3 world) {
    Input::InjectPointerUp(Screen(world));
    Frames(1);
}

// The 10 moving and 40 still frames plus press and release take 52 frames, about 0.87 s, before
// the settle time; a test with a countdown must reckon with that. A null item fails here and ends
// only this call, not the test.
void StageTest::DragTo(ItemController* item, Vec3 world, float settle) {
    ASSERT_NE(item, nullptr);
    const Vec3 from = item->GetTransform().Position();
    Press(from);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) MoveTo(Lerp(from, world, static_cast<float>(i) / kSteps));
    // Hold still until the smoothing has caught up with the finger.
    for (int i = 0; i < 40; ++i) MoveTo(world);
    Release(world);
    Seconds(settle);
}

void StageTest::DragTo(int fromTray, int slot, int toTray, float settle) {
    const Vec3 target = Tray(toTray).GetTransform().Position() + Vec3{0, kSlotY, 0};
    DragTo(SlotItem(fromTray, slot), target, settle);
}

GameObject* StageTest::Popup() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetCurrentPopup() : nullptr;
}

std::string StageTest::PopupName() {
    GameObject* popup = Popup();
    return popup ? popup->Name() : "";
}

void StageTest::PressSceneButton(const std::string& name) {
    GameButton* found = nullptr;
    for (GameButton* button : _engine.FindObjectsOfType<GameButton>())
        if (button->GetGameObject().Name() == name) found = button;
    ASSERT_NE(found, nullptr) << "no button " << name << " in the scene";
    auto* rect = found->GetGameObject().GetComponent<RectTransform>();
    const Vec2 at = rect->GetCanvas()->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
    Input::InjectPointerDown(at);
    Frames(1);
    Input::InjectPointerUp(at);
    Frames(1);
}

void StageTest::PressButton(const std::string& name) {
    GameObject* popup = Popup();
    ASSERT_NE(popup, nullptr) << "no popup to press " << name << " on";
    GameButton* found = nullptr;
    // Only the popup's own children are searched, so a button of the same name in the scene behind
    // it is not taken.
    for (GameButton* button : popup->GetComponentsInChildren<GameButton>())
        if (button->GetGameObject().Name() == name) found = button;
    ASSERT_NE(found, nullptr) << popup->Name() << " has no button " << name;
    auto* rect = found->GetGameObject().GetComponent<RectTransform>();
    const Vec2 at = rect->GetCanvas()->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
    Input::InjectPointerDown(at);
    Frames(1);
    Input::InjectPointerUp(at);
    Frames(1);
}

EventLog::EventLog() {
    EventManager::OnMerge.Add(
        {this, "merge", [this](int kind) { _lines.push_back(fmt::format("MERGE {}", kind)); }});
    EventManager::OnMergeAnyItem.Add({this, "any", [this] { _lines.push_back("MERGE_ANY_ITEM"); }});
    EventManager::OnWinLose.Add(
        {this, "winlose", [this](bool won) { _lines.push_back(won ? "WIN" : "LOSE"); }});
    // The state is logged as its number, so expected texts such as STATE 2 depend on the values of
    // the enum.
    EventManager::OnGameStateChange.Add({this, "state", [this](Configs::GameState state) {
                                             _lines.push_back(
                                                 fmt::format("STATE {}", static_cast<int>(state)));
                                         }});
}

EventLog::~EventLog() {
    // The handlers capture this, so they must be removed under the same owner and name before the
    // log goes.
    EventManager::OnMerge.Remove({this, "merge"});
    EventManager::OnMergeAnyItem.Remove({this, "any"});
    EventManager::OnWinLose.Remove({this, "winlose"});
    EventManager::OnGameStateChange.Remove({this, "state"});
}

std::string EventLog::Joined() const {
    std::string text;
    for (const auto& line : _lines) text += (text.empty() ? "" : ", ") + line;
    return text;
}
