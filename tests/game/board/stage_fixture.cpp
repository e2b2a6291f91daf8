#include "stage_fixture.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kSpacing = 0.38f;
constexpr float kSkewerHeight = 1.2f;

GameObject* Child(const std::string& name, GameObject* parent, Vec3 at) {
    GameObject* object = Engine::Current().CreateObject(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(at);
    return object;
}

Template Skewer() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("Skewer", parent);
        auto* item = root->AddComponent<ItemController>();
        auto* body = Child("Body", root, {})->AddComponent<SpriteRenderer>();
        GameObject* wrap = Child("Wrap", root, {});
        wrap->SetActive(false);
        auto* collider = root->AddComponent<BoxCollider2D>();
        root->SetLayer(Layers::NameToLayer("Skewer"));
        collider->SetSize({0.36f, kSkewerHeight});
        item->SetParts({body, wrap, nullptr, collider});
        return root;
    };
}

Template Dish() {
    return [](Transform* parent) {
        GameObject* dish = Engine::Current().CreateObject("Dish", parent);
        dish->AddComponent<SpriteRenderer>();
        return dish;
    };
}

Template TrayOf(int slots, const ItemDataSO* items) {
    return [slots, items](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("Tray", parent);
        auto* tray = root->AddComponent<TrayController>();
        TrayController::Parts parts;
        for (int i = 0; i < slots; ++i) {
            const float x = (i - (slots - 1) / 2.f) * kSpacing;
            parts.skewerTrayPoints.push_back(
                Child(fmt::format("Slot {}", i), root, {x, StageTest::kSlotY, 0}));
            parts.skewerDishPoints.push_back(
                Child(fmt::format("Preview {}", i), root, {x, StageTest::kDishY, 0}));
        }
        parts.lid = Child("Lid", root, {0, 0.4f, 0});
        parts.lid->AddComponent<SpriteRenderer>();
        parts.skewerBlockIcon = Child("Icon", parts.lid, {})->AddComponent<SpriteRenderer>();
        parts.lid->SetActive(false);
        parts.lidAds = Child("LidAds", root, {0, 0.4f, 0});
        parts.lidAds->AddComponent<SpriteRenderer>();
        parts.lidAds->SetActive(false);
        auto* col = root->AddComponent<BoxCollider2D>();
        root->SetLayer(Layers::NameToLayer("Tray"));
        col->SetSize({slots * kSpacing + 0.2f, 1.6f});
        col->SetOffset({0, 0.35f});
        parts.col = col;
        parts.skewerTemplate = Skewer();
        parts.itemDataSo = items;
        parts.dishPoint = Child("DishPoint", root, {0, StageTest::kDishY, 0});
        parts.dishTemplate = Dish();
        tray->SetParts(std::move(parts));
        return root;
    };
}

Template MergeDish() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("DishMerge", parent);
        root->AddComponent<DishMergeController>();
        return root;
    };
}

}  // namespace

StageTest::StageTest() {
    HalvaneSDK::CloudServicesManager::ResetQuit();
    HalvaneSDK::SDKManager::ResetQuit();
    HalvaneSDK::MediationManager::ResetQuit();
    SetStore(nullptr);
    auto analytics = std::make_unique<HalvaneSDK::MemoryEventSink>();
    auto attribution = std::make_unique<HalvaneSDK::MemoryEventSink>();
    _analytics = analytics.get();
    _attribution = attribution.get();
    HalvaneSDK::SetAnalytics(std::move(analytics));
    HalvaneSDK::SetAttribution(std::move(attribution));
    _engine.GetOrAddSystem<Input>();
    _engine.GetOrAddSystem<Physics2D>();
    _engine.GetOrAddSystem<RenderSystem>();
    _engine.RegisterScene(0, "Empty", [](Scene&) {});
    _engine.RegisterScene(2, "Gameplay", [this](Scene& scene) {
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->GetTransform().SetPosition({0, 0.9f, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(6.2f);
        scene.CreateObject("Drag")->AddComponent<DragItemController>()->SetLayers(
            Layers::GetMask({"Tray"}), Layers::GetMask({"Skewer"}));
        StageManager::Parts parts;
        parts.stageContainerSo = &_catalog;
        parts.trayTriple = TrayOf(3, &_items);
        parts.traySingle = TrayOf(1, &_items);
        parts.trayDouble = TrayOf(2, &_items);
        parts.dishMerge = MergeDish();
        parts.mergePoint = _mergePoint;
        parts.sceneMode = _sceneMode;
        scene.CreateObject("StageManager")->AddComponent<StageManager>()->SetParts(parts);
    });
    _engine.LoadScene(0);
    HalvaneSDK::CloudServicesManager::Instance();
    Frames(1);
}

StageTest::~StageTest() {
    SetStore(nullptr);
}

void StageTest::Play(std::vector<StageDataSO> stages) {
    Play(StageCatalog::FromStages(stages, stages));
}

void StageTest::Play(StageCatalog catalog) {
    _catalog = std::move(catalog);
    _engine.LoadScene(2);
    Frames(1);
}

void StageTest::Frames(int n) {
    for (int i = 0; i < n; ++i) _engine.Step(kFrame);
}

std::vector<int> StageTest::SlotKinds(int k) {
    std::vector<int> kinds;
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

EventLog::EventLog() {
    EventManager::OnMerge.Add(
        {this, "merge", [this](int kind) { _lines.push_back(fmt::format("MERGE {}", kind)); }});
    EventManager::OnMergeAnyItem.Add({this, "any", [this] { _lines.push_back("MERGE_ANY_ITEM"); }});
    EventManager::OnWinLose.Add(
        {this, "winlose", [this](bool won) { _lines.push_back(won ? "WIN" : "LOSE"); }});
    EventManager::OnGameStateChange.Add({this, "state", [this](Configs::GameState state) {
                                             _lines.push_back(
                                                 fmt::format("STATE {}", static_cast<int>(state)));
                                         }});
}

EventLog::~EventLog() {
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
