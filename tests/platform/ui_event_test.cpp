/*
 * Checks which UI element receives the pointer and what buttons make of it. HitAt asks the event
 * system directly for the graphic under a point, while the button tests inject pointer events and
 * run a frame after each, so press, move and release are seen as separate states. Click counters
 * live in the test body and are updated by listeners. The last test follows group alpha down the
 * hierarchy, both by direct query and by walking the canvas.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class EventTest : public UiTest {
  protected:
    // The listener keeps the pointer, so the counter must live for as long as the button can still
    // be clicked.
    Button* MakeButton(const std::string& name, Vec2 center, int* clicks,
                       GameObject* parent = nullptr) {
        Image* image = Box(name, center, {200, 100}, parent);
        auto* button = image->GetGameObject().AddComponent<Button>();
        button->OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
    GameObject* HitAt(Vec2 canvasPoint) {
        // No frame runs between placing the boxes and asking, so the layout is brought up to date
        // here first.
        UIEventSystem::UpdateAllLayouts();
        Graphic* g = UIEventSystem::Current().Raycast(Screen(canvasPoint));
        return g ? &g->GetGameObject() : nullptr;
    }
};

TEST_F(EventTest, RaycastFindsTheTopmostTarget) {
    Image* back = Box("back", {540, 960}, {400, 400});
    Image* front = Box("front", {540, 960}, {100, 100});
    Image* label = Box("label", {540, 960}, {50, 50});
    // The label lies on top but does not take the pointer, so the hit falls through to the front
    // box.
    label->SetRaycastTarget(false);
    EXPECT_EQ(HitAt({540, 960}), &front->GetGameObject());
    // x 400 is inside the back box (340 to 740) but left of the front one (490 to 590).
    EXPECT_EQ(HitAt({400, 960}), &back->GetGameObject());
    EXPECT_EQ(HitAt({100, 100}), nullptr);

    // A later sibling draws over an earlier one; sibling order decides.
    front->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(HitAt({540, 960}), &back->GetGameObject());

    // A canvas of a higher order is on top whatever its creation order.
    GameObject* popupCanvas = engine.CreateObject("Popups");
    popupCanvas->AddComponent<Canvas>()->SetSortingOrder(10);
    popupCanvas->AddComponent<CanvasScaler>();
    Image* popup = Box("popup", {0, 0}, {10, 10}, popupCanvas);
    // Still below the popup's 10, so the popup wins; at 20 the whole first canvas comes out on
    // top.
    canvas->SetSortingOrder(5);
    EXPECT_EQ(HitAt({540, 960}), &popup->GetGameObject());
    canvas->SetSortingOrder(20);
    EXPECT_EQ(HitAt({540, 960}), &back->GetGameObject());
}

TEST_F(EventTest, InactiveClippedAndNonBlockingTargetsAreSkipped) {
    Image* back = Box("back", {540, 960}, {800, 800});
    Image* viewport = Box("viewport", {540, 960}, {200, 200});
    viewport->SetRaycastTarget(false);
    viewport->GetGameObject().AddComponent<RectMask2D>();
    // The row spans y 1010 to 1310 and the viewport 860 to 1060, so only 1010 to 1060 is visible.
    // 1040 hits the row, while 1200 is inside the row but clipped and reaches the back box.
    Image* row = Box("row", {0, 200}, {200, 300}, &viewport->GetGameObject());
    // The row pokes out above the viewport: only its visible part takes the pointer.
    EXPECT_EQ(HitAt({540, 1040}), &row->GetGameObject());
    EXPECT_EQ(HitAt({540, 1200}), &back->GetGameObject());

    auto* group = viewport->GetGameObject().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({540, 1040}), &back->GetGameObject());
    // Switched back on so that the inactive row is the only reason for the next miss.
    group->SetBlocksRaycasts(true);
    row->GetGameObject().SetActive(false);
    EXPECT_EQ(HitAt({540, 1040}), &back->GetGameObject());
}

TEST_F(EventTest, PointerOverUiFollowsThePointer) {
    // A plain image with no button on it; being a raycast target is enough to count as UI.
    Box("button", {540, 960}, {200, 100});
    Input::InjectPointerMove(Screen({540, 960}));
    Step();
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI());
    Input::InjectPointerMove(Screen({540, 200}));
    Step();
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());
}

TEST_F(EventTest, ButtonClicksOnlyWhenInteractable) {
    int clicks = 0, presses = 0;
    Button* button = MakeButton("button", {540, 960}, &clicks);
    button->OnPress().AddListener([&] { ++presses; });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);

    button->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);

    // A group above can veto, and a group that ignores its parents lifts the veto.
    button->SetInteractable(true);
    auto* outer = canvasObject->AddComponent<CanvasGroup>();
    outer->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // The button's own group is interactable and cuts off the canvas group's veto, so this tap
    // counts while the outer group is still off.
    button->GetGameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventTest, ClickNeedsReleaseOverTheSameButtonAndTintShowsThePress) {
    int a = 0, b = 0;
    Button* first = MakeButton("a", {300, 960}, &a);
    MakeButton("b", {800, 960}, &b);
    Input::InjectPointerDown(Screen({300, 960}));
    Step();
    EXPECT_TRUE(first->IsPressed());
    EXPECT_EQ(first->TargetGraphic()->Tint(), first->Colors().pressed);
    Input::InjectPointerMove(Screen({800, 960}));
    Step();
    Input::InjectPointerUp(Screen({800, 960}));
    Step();
    EXPECT_EQ(a, 0);
    // The second button saw a release but no press, so it does not click either.
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(first->IsPressed());
    EXPECT_EQ(first->TargetGraphic()->Tint(), first->Colors().normal);

    // Sliding off and back on before the release still clicks.
    Input::InjectPointerDown(Screen({300, 960}));
    Step();
    // 600 lies in the gap between the buttons, which end at 400 and begin at 700.
    Input::InjectPointerMove(Screen({600, 960}));
    Step();
    Input::InjectPointerMove(Screen({310, 950}));
    Step();
    Input::InjectPointerUp(Screen({310, 950}));
    Step();
    EXPECT_EQ(a, 1);
}

TEST_F(EventTest, ListenersAddedAndRemovedWhileClicking) {
    int clicks = 0;
    Button* button = MakeButton("button", {540, 960}, &clicks);
    // Declared before the lambda, which captures it by reference; it gets its value when
    // AddListener returns, before any click can read it.
    ListenerId self;
    int selfRuns = 0;
    self = button->OnClick().AddListener([&] {
        ++selfRuns;
        button->OnClick().RemoveListener(self);
        // A listener added during a click waits for the next one. The first tap gives 1; the
        // second adds 1 and 100 for 102, and the removed listener stays at one run.
        button->OnClick().AddListener([&] { clicks += 100; });
    });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selfRuns, 1);
    Tap({540, 960});
    EXPECT_EQ(clicks, 102);
    EXPECT_EQ(selfRuns, 1);
}

TEST_F(EventTest, GroupAlphaMultipliesDownTheTree) {
    Image* panel = Box("panel", {540, 960}, {400, 400});
    Image* icon = Box("icon", {0, 0}, {50, 50}, &panel->GetGameObject());
    panel->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    icon->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(icon->GetGameObject()).alpha, 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(panel->GetGameObject()).alpha, 0.5f);

    struct Collect final : UIVisitor {
        void Visit(GameObject& o, const UINodeState& s) override {
            if (o.Name() == "icon") alpha = s.alpha;
        }
        // A start value that no real alpha has, so a walk that misses the icon fails the check.
        float alpha = -1;
    } collect;
    canvas->Walk(collect);
    EXPECT_FLOAT_EQ(collect.alpha, 0.25f);
    // The panel's 0.5 no longer counts, which leaves the icon's own 0.5 instead of 0.5 * 0.5 =
    // 0.25. The walk and the direct query must agree on it.
    icon->GetGameObject().GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    canvas->Walk(collect);
    EXPECT_FLOAT_EQ(collect.alpha, 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(icon->GetGameObject()).alpha, 0.5f);
}

}  // namespace
