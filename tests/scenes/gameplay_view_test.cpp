/*
 * Runs the real gameplay scene on a renderer that draws nothing and checks where the board, its
 * lids and the customer land for many window shapes. A GameplayView loads one shipped level and
 * steps the engine for a second, after which tests read the camera, stage and customers from their
 * singletons. World boxes and canvas rectangles are both turned into screen pixels with y down, so
 * that they can be compared with each other. Because the singletons and the store are shared by
 * the whole process, a view covers one size and level and goes out of scope before the next is
 * made.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "game/board/BoardCamera.h"
#include "game/board/BoardTemplates.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/progression/UserData.h"
#include "game/shell/widgets/UIScaler.h"
#include "game/stage/ShipperController.h"
#include "game/stage/ShipperManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameplayScene.h"
#include "services/EventSink.h"
#include "services/MemoryEventSink.h"

using namespace engine;

namespace {

constexpr int kGameplay = 2;
constexpr int kFirstLevel = 1;      // three trays
constexpr int kLargestLevel = 36;   // ten trays in a 3 × 4 grid
constexpr int kFirstCustomers = 8;  // five trays

// The real gameplay scene on a screen of the given size, showing one shipped level.
class GameplayView {
  public:
    GameplayView(PixelSize screen, int level) {
        // Starts from a fresh store, so that nothing saved by an earlier view or test decides what
        // is shown. The memory sinks keep the scene's events inside the process.
        SetStore(nullptr);
        HalvaneSDK::SetAnalytics(std::make_unique<HalvaneSDK::MemoryEventSink>());
        HalvaneSDK::SetAttribution(std::make_unique<HalvaneSDK::MemoryEventSink>());
        // Levels count from 1 in these tests and from 0 in UserData, so level 36 is stored as 35.
        // It has to be stored before the scene loads and picks its level.
        UserData::SetCurrentLevel(level - 1);
        _engine.GetOrAddSystem<Input>();
        _engine.GetOrAddSystem<Physics2D>();
        // The renderer carries the window size under test, so it is set before the scene is
        // loaded.
        _engine.GetOrAddSystem<RenderSystem>().SetRenderer(std::make_unique<NullRenderer>(screen));
        _engine.RegisterScene(kGameplay, "gameplay", scenes::BuildGameplayScene);
        _engine.LoadScene(kGameplay);
        // One second in steps of a sixtieth, so that measurements are not taken on the first
        // frame.
        for (int i = 0; i < 60; ++i) _engine.Step(1.f / 60);
    }
    ~GameplayView() { SetStore(nullptr); }

    Camera& Cam() { return *Camera::Main(); }
    StageManager& Stage() { return *StageManager::Instance(); }
    // A tray's touch box on screen, in pixels.
    Rect OnScreen(const TrayController& tray) {
        // Offset and size are used as they stand, without the transform's scale or rotation, so
        // the result is right only for trays that are neither scaled nor turned.
        const auto* box = tray.GetGameObject().GetComponent<BoxCollider2D>();
        const Vec3 center =
            tray.GetTransform().Position() + Vec3{box->Offset().x, box->Offset().y, 0};
        return OnScreen({center.x - box->Size().x / 2, center.y - box->Size().y / 2, box->Size().x,
                         box->Size().y});
    }
    // A world box on screen, in pixels.
    Rect OnScreen(const Rect& world) {
        // A world rectangle starts at its lower edge and a screen rectangle at its upper one, so
        // the corner at y + height becomes the origin. For a box with y -1 and height 2 that is
        // the corner at y 1.
        const Vec3 topLeft = Cam().WorldToScreenPoint({world.x, world.y + world.height, 0});
        const Vec3 bottomRight = Cam().WorldToScreenPoint({world.x + world.width, world.y, 0});
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    void Seconds(float seconds) {
        // The step count is cut to a whole number: 4 seconds give 240 steps.
        for (int i = static_cast<int>(seconds * 60); i > 0; --i) _engine.Step(1.f / 60);
    }

  private:
    Engine _engine;
};

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so boxes that merely share an edge don't overlap: one ending at x 10 and
    // one starting there are apart.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Where a part of the canvas lands on screen, in pixels (y down).
Rect ScreenRectOf(const RectTransform& rect) {
    // The canvas has y up as the world does, so here too the upper edge, c.y + c.height, gives the
    // screen rectangle's origin.
    const Rect c = rect.CanvasRect();
    const Canvas& canvas = rect.GetCanvas()->RootCanvas();
    const Vec2 a = canvas.CanvasToScreen({c.x, c.y + c.height});
    const Vec2 b = canvas.CanvasToScreen({c.x + c.width, c.y});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// The first part of that name under `root`.
const RectTransform* Part(const GameObject& root, std::string_view name) {
    for (const RectTransform* rect : root.GetComponentsInChildren<RectTransform>())
        if (rect->GetGameObject().Name() == name) return rect;
    return nullptr;
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Edges count as inside. A rectangle of no size therefore works as a test for a point, which
    // is how the merge point is checked.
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
        // Filled once per level, so the two scales compared below come from the same window shape.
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
            // The merge point has to lie in the strip above the play area, anywhere across the
            // window's width.
            EXPECT_TRUE(Inside({merge.x, merge.y, 0, 0}, {0, 0, 1.f * screen.width, area.y}));
            pixelsPerUnit[level] = view.Cam().PixelsPerUnit();
        }
        // If the largest level is drawn at 50 pixels per unit, the first one has to come out above
        // 65.
        EXPECT_GT(pixelsPerUnit[kFirstLevel], 1.3f * pixelsPerUnit[kLargestLevel]);
    }
}

// A lid is as wide as a triple tray, whatever it closes: on a smaller tray at the board's side
// it sticks out past the tray, and the board is fitted to the screen with it, so it never
// reaches past the board's edge.
TEST(GameplayView, TheFittedBoardTakesInEveryLid) {
    constexpr int kAdvertLidOnAnEdgeDouble = 30;
    GameplayView view({540, 960}, kAdvertLidOnAnEdgeDouble);
    // Worked out from the level's data, while the lids below are measured on the live objects, so
    // the two can disagree.
    const Rect board = BoardCamera::BoardBounds(*view.Stage().StageData());
    int lids = 0;
    for (const auto& tray : view.Stage().Trays())
        for (const auto* sprite : tray->GetGameObject().GetComponentsInChildren<SpriteRenderer>()) {
            const std::string& name = sprite->GetGameObject().Name();
            // The search goes by object name and skips lids that have no sprite, as those show
            // nothing.
            if ((name != "Lid" && name != "LidAds") || !sprite->GetSprite()) continue;
            const Transform& t = sprite->GetTransform();
            const Vec2 size = sprite->GetSprite()->WorldSize();
            const Vec3 scale = t.LossyScale(), at = t.Position();
            // The position is taken as the sprite's centre. A sprite 2 units wide at x 1 with
            // scale 1.5 covers 3 units, from -0.5 to 2.5.
            const Rect lid{at.x - size.x * scale.x / 2, at.y - size.y * scale.y / 2,
                           size.x * scale.x, size.y * scale.y};
            EXPECT_TRUE(Inside(lid, board))
                << name << " of " << tray->GetGameObject().Name() << " from x " << lid.x
                << ", the board from " << board.x;
            ++lids;
        }
    // Guards the loop above: if the lids were renamed or lost their sprites, it would check
    // nothing and still pass.
    EXPECT_EQ(lids, 3);
}

// A customer's order is read at a glance while the clock runs: each ordered picture and the
// clock are at least as tall as a skewer on the board, and the customer stands clear of the
// trays and the skewers on them.
TEST(GameplayView, CustomerOrderIsAsLargeAsABoardSkewerAndCoversNoTray) {
    const PixelSize screens[] = {{540, 960}, {411, 960}, {720, 960}, {1060, 596}};
    for (const PixelSize screen : screens) {
        for (const int level : {kFirstCustomers, kLargestLevel}) {
            SCOPED_TRACE(fmt::format("{}x{}, level {}", screen.width, screen.height, level));
            GameplayView view(screen, level);
            ShipperManager& shippers = *ShipperManager::Instance();
            // Merges are reported straight to the manager instead of being played. The limit of 20
            // ends the loop when no customer comes, and the assertion after it reports that.
            for (int merges = 0; merges < 20 && !shippers.CurrentShipper(); ++merges)
                shippers.OnMerge();
            ASSERT_NE(shippers.CurrentShipper(), nullptr);
            // The customer is measured after four seconds, not at the moment of arrival.
            view.Seconds(4);
            const GameObject& customer = shippers.CurrentShipper()->GetGameObject();
            const float skewer = scenes::BoardMetrics::SKEWER_HEIGHT * view.Cam().PixelsPerUnit();
            const RectTransform* icon = Part(customer, "Icon");
            const RectTransform* clock = Part(customer, "CountDown");
            ASSERT_TRUE(icon && clock);
            // Half a pixel is allowed for rounding: beside a skewer of 80 pixels, 79.5 still
            // passes.
            EXPECT_GE(ScreenRectOf(*icon).height, skewer - 0.5f);
            EXPECT_GE(ScreenRectOf(*clock).height, skewer - 0.5f);
            const Rect board = view.OnScreen(BoardCamera::BoardBounds(*view.Stage().StageData()));
            for (const RectTransform* part : {Part(customer, "Shipper"), Part(customer, "Bubble")})
                EXPECT_FALSE(Overlap(ScreenRectOf(*part), board)) << part->GetGameObject().Name();
        }
        // A board tall enough to fill the play area still starts under the lane.
        const Rect tall{-1, -10, 2, 20};
        const BoardCamera::View fitted = BoardCamera::Fit(tall, screen, true);
        // The orthographic size is half the visible height, so a size of 12 on a screen 960 pixels
        // high gives 40 pixels per unit.
        const float pixelsPerUnit = screen.height / (2 * fitted.orthographicSize);
        // Distance of the board's upper edge from the top of the screen. With 40 pixels per unit
        // and the camera's centre at y 1, the edge at y 10 lies 480 - 9 * 40 = 120 pixels down.
        const float top =
            screen.height / 2.f - (tall.y + tall.height - fitted.center.y) * pixelsPerUnit;
        // The lane is measured in canvas units, so its lower edge is scaled to pixels for this
        // window first.
        EXPECT_GE(top,
                  (BoardCamera::LANE_TOP + BoardCamera::LANE_HEIGHT) * UIScaler::ScaleFor(screen));
    }
}

}  // namespace
