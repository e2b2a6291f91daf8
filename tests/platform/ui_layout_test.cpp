/*
 * Checks where rectangles end up in canvas units, from plain anchoring through canvas scaling to
 * the layout groups. The tests hang children on one centred panel, change a setting, have the
 * canvas lay itself out where needed and compare the resulting rectangles. Expected numbers follow
 * from the panel's edges, with y growing upwards, so items stacked from the top have falling y.
 */
#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "platform/ui/LayoutGroup.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

void ExpectRect(const Rect& actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutTest : public UiTest {
  protected:
    LayoutTest() { panel = MakeRect("panel", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 300}); }
    // The panel spans canvas x 340..740, y 810..1110.
    RectTransform* panel;
};

TEST_F(LayoutTest, AnchorsPivotAndOffsetPlaceTheRect) {
    auto* corner = MakeRect("corner", &panel->GetGameObject(), {1, 1}, {}, {});
    // The anchor is the panel's top-right corner (740, 1110). The offset puts the child's own
    // top-right corner at (730, 1090), and its size leads back to (630, 1040).
    corner->Place({1, 1}, {1, 1}, {-10, -20}, {100, 50});
    ExpectRect(corner->CanvasRect(), {630, 1040, 100, 50});

    auto* fill = MakeRect("fill", &panel->GetGameObject(), {}, {}, {});
    // The first pair insets left and bottom, the second right and top: 400 - 10 - 30 = 360 wide,
    // 300 - 20 - 40 = 240 high.
    fill->Stretch({10, 20}, {30, 40});
    ExpectRect(fill->CanvasRect(), {350, 830, 360, 240});
}

TEST_F(LayoutTest, StretchedChildFollowsItsParentsSize) {
    auto* fill = MakeRect("fill", &panel->GetGameObject(), {}, {}, {});
    fill->Stretch({10, 10}, {10, 10});
    // Growth is about the centre pivot: the panel now spans x 240..840, and the child keeps 10
    // units clear on each side.
    panel->SetSizeDelta({600, 300});
    canvas->UpdateLayout();
    ExpectRect(fill->CanvasRect(), {250, 820, 580, 280});
}

TEST_F(LayoutTest, TransformMoveIsTakenAsAnAnchoredMove) {
    auto* child = MakeRect("child", &panel->GetGameObject(), {0, 0}, {50, 50}, {20, 20});
    Transform& t = child->GetTransform();
    // Moving the transform directly must end up in the anchored position, or the next layout would
    // put the child back at (50, 50).
    t.SetLocalPosition(t.LocalPosition() + Vec3{5, -7});
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{55, 43}));
    canvas->UpdateLayout();
    ExpectRect(child->CanvasRect(), {340 + 45, 810 + 33, 20, 20});
}

TEST_F(LayoutTest, ScaleAndRotationOfTheTransformMoveTheCorners) {
    // Scaling works about the pivot, here the centre (540, 960), so half size starts at 540 - 100
    // and 960 - 75.
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel->CanvasRect(), {440, 885, 200, 150});
    panel->GetTransform().SetLocalScale(Vec3::One());
    panel->GetTransform().SetLocalRotation(90);
    ExpectRect(panel->CanvasRect(), {390, 760, 300, 400});
    // The first point lies above the unrotated panel's top at 1110, the second within its old
    // right edge at 740. Both answers therefore depend on the rotation.
    EXPECT_TRUE(panel->ContainsCanvasPoint({540, 1150}));
    EXPECT_FALSE(panel->ContainsCanvasPoint({720, 960}));
}

struct ScalerCase {
    PixelSize screen;
    // 0 fits the width and 1 the height; between them the two ratios are blended as powers. Ratios
    // 2 and 1 at 0.5 give √2, not 1.5.
    float match;
    float scale;
    // Screen size divided by scale: 1080 / 0.9375 = 1152.
    Vec2 canvasSize;
};

TEST_F(LayoutTest, CanvasScalerFitsTheReferenceResolution) {
    const ScalerCase cases[] = {
        {{1080, 1920}, 0, 1, {1080, 1920}},
        {{540, 960}, 0, 0.5f, {1080, 1920}},
        {{1080, 1800}, 0, 1, {1080, 1800}},
        {{1080, 1800}, 1, 0.9375f, {1152, 1920}},
        {{2160, 1920}, 0.5f, 1.41421f, {1527.35f, 1357.65f}},
    };
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        // The cast is unchecked and holds only while the fixture's renderer is a NullRenderer.
        static_cast<NullRenderer&>(RenderSystem::Current().GetRenderer()).SetOutputSize(c.screen);
        scaler->SetMatchWidthOrHeight(c.match);
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->GetRectTransform().Size().x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(canvas->GetRectTransform().Size().y, c.canvasSize.y, 0.05f);
        // The screen's origin is its top left, so it maps to the canvas's full height.
        const Vec2 corner = canvas->ScreenToCanvas({0, 0});
        EXPECT_NEAR(corner.y, c.canvasSize.y, 0.05f);
    }
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTop) {
    auto* group = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    auto* a = MakeRect("a", &panel->GetGameObject(), {}, {}, {100, 50});
    auto* hidden = MakeRect("hidden", &panel->GetGameObject(), {}, {}, {100, 500});
    hidden->GetGameObject().SetActive(false);
    auto* b = MakeRect("b", &panel->GetGameObject(), {}, {}, {200, 80});
    canvas->UpdateLayout();
    // Top of the panel at y 1110, less 20 padding; centred in the inner width 380 from x 350.
    ExpectRect(a->CanvasRect(), {490, 1040, 100, 50});
    // 1040 - 5 - 80 = 955: the inactive child takes neither its 500 units nor a second spacing.
    ExpectRect(b->CanvasRect(), {440, 955, 200, 80});
}

TEST_F(LayoutTest, HorizontalGroupStretchesAcrossAndAlignsTheRow) {
    auto* group = panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetStretchChildren(true);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    auto* a = MakeRect("a", &panel->GetGameObject(), {}, {}, {100, 10});
    auto* b = MakeRect("b", &panel->GetGameObject(), {}, {}, {50, 10});
    canvas->UpdateLayout();
    // The row is 100 + 10 + 50 = 160 wide and ends at the right edge, 740. Stretching applies only
    // across the row, so the widths stay and the heights become 300.
    ExpectRect(a->CanvasRect(), {740 - 160, 810, 100, 300});
    ExpectRect(b->CanvasRect(), {690, 810, 50, 300});
}

TEST_F(LayoutTest, GridFillsRowsAndFitsItsContent) {
    auto* grid = panel->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetPadding({10, 10, 10, 10});
    grid->SetCellSize({100, 60});
    grid->SetSpacing({20, 5});
    grid->SetFitContent(true);
    panel->SetPivot({0.5f, 1});  // grows downwards from its top edge
    // Read after the pivot change, as the reference for the fitted panel: its height may change,
    // its top edge may not.
    const float top = panel->CanvasRect().y + panel->CanvasRect().height;
    std::vector<RectTransform*> cells;
    cells.reserve(6);
    for (int i = 0; i < 6; ++i)
        cells.push_back(MakeRect("cell", &panel->GetGameObject(), {}, {}, {}));
    canvas->UpdateLayout();
    // (400 - 20 + 20) / 120 → 3 columns, 2 rows.
    EXPECT_EQ(grid->Columns(), 3);
    EXPECT_NEAR(panel->Size().y, 10 + 60 + 5 + 60 + 10, 1e-3f);
    const Rect r = panel->CanvasRect();
    EXPECT_NEAR(r.y + r.height, top, 1e-3f);
    ExpectRect(cells[0]->CanvasRect(), {r.x + 10, top - 70, 100, 60});
    // Index 4 in three columns is row 1, column 1: 10 + 100 + 20 = 130 across and 10 + 60 + 5 + 60
    // = 135 down.
    ExpectRect(cells[4]->CanvasRect(), {r.x + 130, top - 135, 100, 60});
    grid->SetColumnCount(2);
    canvas->UpdateLayout();
    // With two columns index 3 takes that same place.
    ExpectRect(cells[3]->CanvasRect(), {r.x + 130, top - 135, 100, 60});
}

}  // namespace
