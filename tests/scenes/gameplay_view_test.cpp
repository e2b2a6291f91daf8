#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "game/board/BoardCamera.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/progression/UserData.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameplayScene.h"
#include "services/EventSink.h"
#include "services/MemoryEventSink.h"

using namespace engine;

namespace {

constexpr int kGameplay = 2;
constexpr int kFirstLevel = 1;     // three trays
constexpr int kLargestLevel = 36;  // ten trays in a 3 × 4 grid

// The real gameplay scene on a screen of the given size, showing one shipped level.
class GameplayView {
  public:
    GameplayView(PixelSize screen, int level) {
        SetStore(nullptr);
        HalvaneSDK::SetAnalytics(std::make_unique<HalvaneSDK::MemoryEventSink>());
        HalvaneSDK::SetAttribution(std::make_unique<HalvaneSDK::MemoryEventSink>());
        UserData::SetCurrentLevel(level - 1);
        _engine.GetOrAddSystem<Input>();
        _engine.GetOrAddSystem<Physics2D>();
        _engine.GetOrAddSystem<RenderSystem>().SetRenderer(std::make_unique<NullRenderer>(screen));
        _engine.RegisterScene(kGameplay, "gameplay", scenes::BuildGameplayScene);
        _engine.LoadScene(kGameplay);
        for (int i = 0; i < 60; ++i) _engine.Step(1.f / 60);
    }
    ~GameplayView() { SetStore(nullptr); }

    Camera& Cam() { return *Camera::Main(); }
    StageManager& Stage() { return *StageManager::Instance(); }
    // A tray's touch box on screen, in pixels.
    Rect OnScreen(const TrayController& tray) {
        const auto* box = tray.GetGameObject().GetComponent<BoxCollider2D>();
        const Vec3 center =
            tray.GetTransform().Position() + Vec3{box->Offset().x, box->Offset().y, 0};
        const Vec3 half{box->Size().x / 2, box->Size().y / 2, 0};
        const Vec3 topLeft = Cam().WorldToScreenPoint(center + Vec3{-half.x, half.y, 0});
        const Vec3 bottomRight = Cam().WorldToScreenPoint(center + Vec3{half.x, -half.y, 0});
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

  private:
    Engine _engine;
};

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(GameplayView, EveryTrayFitsThePlayAreaAtEveryWindowShapeAndSmallLevelsGetBiggerPieces) {
    const PixelSize screens[] = {{540, 960},   // 9:16
                                 {443, 960},   // 9:19.5
                                 {411, 960},   // 9:21
                                 {340, 1400},  // narrower still
                                 {960, 720},   // 4:3
                                 {720, 960}};  // 3:4
    for (const PixelSize screen : screens) {
        std::map<int, float> pixelsPerUnit;
        for (const int level : {kFirstLevel, kLargestLevel}) {
            SCOPED_TRACE(fmt::format("{}x{}, level {}", screen.width, screen.height, level));
            GameplayView view(screen, level);
            const Rect area = BoardCamera::PlayArea(screen);
            ASSERT_FALSE(view.Stage().Trays().empty());
            for (const auto& tray : view.Stage().Trays()) {
                const Rect box = view.OnScreen(*tray);
                EXPECT_TRUE(Inside(box, area))
                    << tray->GetGameObject().Name() << " at " << box.x << "," << box.y << " "
                    << box.width << "x" << box.height;
            }
            const Vec3 merge = view.Cam().WorldToScreenPoint(view.Stage().MergePoint());
            EXPECT_TRUE(Inside({merge.x, merge.y, 0, 0}, {0, 0, 1.f * screen.width, area.y}));
            pixelsPerUnit[level] = view.Cam().PixelsPerUnit();
        }
        EXPECT_GT(pixelsPerUnit[kFirstLevel], 1.3f * pixelsPerUnit[kLargestLevel]);
    }
}

}  // namespace
