#pragma once

#include "levels/records/StageDataSO.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/render/Renderer.h"

namespace engine {
class GameObject;
}

// Keeps the gameplay camera on the board: the level's trays are fitted, with a margin, into the
// play area between the top display and the booster bar, at any window shape from 9:21 to 4:3.
// Small levels get bigger pieces; touch boxes are world boxes, so they grow with the pieces.
// Refits when the level or the window changes, and keeps the background and the merge point
// with the view.
class BoardCamera : public engine::Component {
  public:
    // Shares of the screen height kept for the top display (top row, progress bar, customer
    // lane) and for the booster bar; they follow the background's art.
    static constexpr float TOP_BAND = 330.f / 1920;
    static constexpr float BOTTOM_BAND = 160.f / 1920;
    // The merge dish waits in the top display's lower part, under the awning.
    static constexpr float MERGE_BAND = 260.f / 1920;
    // Free space around the board, as a share of the play area's smaller side.
    static constexpr float MARGIN = 0.05f;
    // The view never gets smaller than this many world units tall, so pieces stop growing.
    static constexpr float MIN_VIEW_HEIGHT = 6;
    // On levels with customers their lane lies under the top row and the progress bar, in
    // canvas units from the top edge, and the board starts under it. The order shows its
    // pictures this tall, and the board's skewers are never drawn taller, so an order reads
    // at a glance.
    static constexpr float LANE_TOP = 215;
    static constexpr float LANE_HEIGHT = 270;
    static constexpr float ORDER_PIECE_HEIGHT = 200;

    // Shares of the screen height the board keeps clear of, above and below.
    struct Bands {
        float top = TOP_BAND;
        float bottom = BOTTOM_BAND;
    };

    struct View {
        float orthographicSize = 5;
        engine::Vec2 center{};
    };

    // The view that shows `board` (a world box) fitted into the play area of `screen`.
    static View Fit(engine::Rect board, engine::PixelSize screen, bool customers = false);
    static View Fit(engine::Rect board, engine::PixelSize screen, bool customers, Bands bands);
    // The play area of a screen, in pixels (origin top-left, y down).
    static engine::Rect PlayArea(engine::PixelSize screen, bool customers = false);
    static engine::Rect PlayArea(engine::PixelSize screen, bool customers, Bands bands);
    // The world box the level's enabled trays take with their skewers and dishes.
    static engine::Rect BoardBounds(const StageDataSO& stage);

    // A picture stretched over the whole view; it moves and scales with the camera.
    void SetBackground(engine::GameObject* background);
    // A scene with other panels than the game's (the level editor) keeps other bands, and no
    // customer lane.
    void SetBands(Bands bands) {
        _bands = bands;
        _ownBands = true;
    }
    // Fits again at the next frame: the level's trays have changed in place.
    void Refit() { _fittedStage = nullptr; }

    void LateUpdate() override;

  private:
    void FitTo(const StageDataSO& stage, engine::PixelSize screen);

    engine::Ref<engine::GameObject> _background;
    const StageDataSO* _fittedStage = nullptr;
    engine::PixelSize _fittedScreen{};
    Bands _bands;
    bool _ownBands = false;
};
