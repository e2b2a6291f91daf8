/*
 * Turns a level's tray layout and a screen size into an orthographic camera view. The static
 * functions are plain geometry: the trays' boxes are joined in world units, the free screen area
 * is found in pixels, and one units-per-pixel ratio links the two. Each frame LateUpdate compares
 * the level and screen with those of the last fit, and only a difference leads to FitTo, which
 * moves the camera first and then places the merge point and the background from the same view.
 */
#include "game/board/BoardCamera.h"

#include <algorithm>

#include "game/board/BoardTemplates.h"
#include "game/board/StageManager.h"
#include "game/shell/widgets/UIScaler.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// x and y are the lower left corner. Joining {-1, 0, 2, 1} and {0, -1, 3, 1} gives {-1, -1, 4, 2}.
Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

Rect BoardCamera::PlayArea(PixelSize screen, bool customers) {
    return PlayArea(screen, customers, Bands{});
}

Rect BoardCamera::PlayArea(PixelSize screen, bool customers, Bands bands) {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    float top = h * bands.top;
    // The lane can only push the top edge down. On 1080x1920 the default band ends at 330 pixels;
    // with customers and a UI scale of 1 the lane ends at 485, so 485 is used.
    if (customers) top = std::max(top, (LANE_TOP + LANE_HEIGHT) * UIScaler::ScaleFor(screen));
    const float bottom = h * (1 - bands.bottom);
    return {0, top, w, bottom - top};
}

BoardCamera::View BoardCamera::Fit(Rect board, PixelSize screen, bool customers) {
    return Fit(board, screen, customers, Bands{});
}

BoardCamera::View BoardCamera::Fit(Rect board, PixelSize screen, bool customers, Bands bands) {
    View view;
    // An empty screen gets the default view, which keeps the divisions below away from zero.
    if (screen.width <= 0 || screen.height <= 0) return view;
    const Rect area = PlayArea(screen, customers, bands);
    const float margin = MARGIN * std::min(area.width, area.height);
    const float innerWidth = area.width - 2 * margin, innerHeight = area.height - 2 * margin;
    const float h = static_cast<float>(screen.height);
    // World units per pixel: the board fits both ways, and the pieces stop growing at a point
    // (with customers, where a skewer is as tall as the order's pictures).
    const float piecesStop = customers ? scenes::BoardMetrics::SKEWER_HEIGHT /
                                             (ORDER_PIECE_HEIGHT * UIScaler::ScaleFor(screen))
                                       : 0.f;
    // More units per pixel means smaller pieces, so the largest of these lower limits meets them
    // all. On 1080x1920 without customers the inner area is 972x1322 pixels: a 4.86x4 board needs
    // 0.005 for its width and about 0.003 for its height, so 0.005 wins and the half height
    // becomes 4.8.
    const float unitsPerPixel = std::max(
        {board.width / innerWidth, board.height / innerHeight, MIN_VIEW_HEIGHT / h, piecesStop});
    view.orthographicSize = h * unitsPerPixel / 2;
    // The board's centre goes to the play area's centre; screen y runs down, world y up.
    const Vec2 boardCenter = board.Center();
    // On 1080x1920 with the default bands this is 1045, 85 pixels below the screen's middle; at
    // 0.005 units per pixel the camera therefore sits 0.425 above the board's centre.
    const float areaCenterY = area.y + area.height / 2;
    view.center = {boardCenter.x, boardCenter.y - (h / 2 - areaCenterY) * unitsPerPixel};
    return view;
}

Rect BoardCamera::BoardBounds(const StageDataSO& stage) {
    Rect bounds;
    bool any = false;
    for (const TrayData& tray : stage.Config.TrayData) {
        if (tray.Disable) continue;
        Rect box = scenes::TrayBounds(tray.Type, tray.IsAds || tray.IsSkewerLocked());
        box.x += tray.WorldPosition.x;
        box.y += tray.WorldPosition.y;
        // The first box replaces the default one instead of joining it, otherwise the bounds would
        // also stretch to that empty box.
        bounds = any ? Union(bounds, box) : box;
        any = true;
    }
    return bounds;
}

// Only stores the picture; it is placed at the next fit.
void BoardCamera::SetBackground(GameObject* background) {
    _background = background;
}

void BoardCamera::LateUpdate() {
    const StageManager* stage = StageManager::Instance();
    const StageDataSO* data = stage ? stage->StageData() : nullptr;
    auto* camera = GetGameObject().GetComponent<Camera>();
    if (!data || !camera) return;
    const PixelSize screen = camera->ScreenSize();
    // The level is compared by address, so trays edited in place go unnoticed until Refit clears
    // the pointer.
    if (data == _fittedStage && screen == _fittedScreen) return;
    FitTo(*data, screen);
}

void BoardCamera::FitTo(const StageDataSO& stage, PixelSize screen) {
    _fittedStage = &stage;
    _fittedScreen = screen;
    // Not checked for null because LateUpdate, the only caller, has already found the camera.
    auto* camera = GetGameObject().GetComponent<Camera>();
    const View view =
        Fit(BoardBounds(stage), screen, !_ownBands && stage.Config.ShipperData.Active, _bands);
    camera->SetOrthographicSize(view.orthographicSize);
    Transform& t = GetTransform();
    t.SetPosition({view.center.x, view.center.y, t.Position().z});

    const float unitsPerPixel = 2 * view.orthographicSize / static_cast<float>(screen.height);
    const float viewWidth = static_cast<float>(screen.width) * unitsPerPixel;
    const float viewHeight = 2 * view.orthographicSize;
    if (StageManager* manager = StageManager::Instance()) {
        // Measured down from the view's top edge: in a view 9.6 units tall the point lies 1.3
        // below it.
        const float mergeY = view.center.y + viewHeight / 2 - MERGE_BAND * viewHeight;
        manager->SetMergePoint({view.center.x, mergeY, 0});
    }
    if (GameObject* background = _background.Get()) {
        const auto* renderer = background->GetComponent<SpriteRenderer>();
        const Sprite* sprite = renderer ? renderer->GetSprite() : nullptr;
        const Vec2 art = sprite ? sprite->WorldSize() : Vec2{1, 1};
        Transform& b = background->GetTransform();
        b.SetPosition({view.center.x, view.center.y, b.Position().z});
        // Each axis gets its own scale, so the picture covers the view exactly but does not keep
        // its proportions.
        b.SetLocalScale({viewWidth / art.x, viewHeight / art.y, 1});
    }
}
