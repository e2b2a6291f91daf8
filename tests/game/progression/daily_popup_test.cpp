/*
 * Drives the daily calendar and the two-tab daily popup through the real popup stack while a fake
 * clock decides what date it is. A test opens a popup, claims through the helpers, moves the
 * clock, and then reads back the cards, the stored claim count and the shown parts. The count and
 * the unlock flags live in the shared store, so they outlast closing and reopening the popup,
 * which is how a fortnight can be played in one test. An open calendar picks up a new date or
 * count only when UpdateState runs or the popup is opened again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../shell/popup_fixture.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/DailyPopup.h"
#include "game/progression/DailyRewardPopup.h"
#include "game/progression/DailyTaskPopup.h"
#include "game/progression/UserData.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/time/WallClock.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// The calendar on its own over a clock that moves a day at a time.
class DailyRewardPopupTest : public PopupTest {
  protected:
    // The raw pointer is taken before the clock is moved into SetClock, because the tests still
    // need to advance it afterwards. The start is one minute before midnight UTC, so even a small
    // step would reach the next date.
    DailyRewardPopupTest() {
        auto clock = std::make_unique<FakeWallClock>(TicksFromCivil({2026, 5, 1, 23, 59, 0}));
        _clock = clock.get();
        _previousClock = SetClock(std::move(clock));
    }
    // Hands the earlier clock back, so the fake one does not leak into the next test. _clock must
    // not be used after this.
    ~DailyRewardPopupTest() override { SetClock(std::move(_previousClock)); }

    // The search includes inactive children, and the result is null when the popup could not be
    // shown, so callers assert on it before use. The step gives the new popup one frame before it
    // is inspected.
    DailyRewardPopup* Open() {
        GameObject* object = ui->ShowPopup(DailyRewardPopup::RESOURCE_PATH);
        Step();
        return object ? object->GetComponentInChildren<DailyRewardPopup>(true) : nullptr;
    }
    // Waits half a second of frames after hiding, so that the old popup is out of the way before
    // another is opened.
    void Close() {
        ui->HidePopup();
        Seconds(0.5f);
    }
    // Taps a shown claim button, as a player would.
    static bool ClaimShown(DailyRewardPopup& calendar) {
        // The button serves only as a visibility check: the claim itself goes straight to
        // OnClickClaim. A missing or hidden button gives false and leaves the calendar untouched,
        // which lets the tests use a false result as "no claim is offered now".
        GameButton* claim = nullptr;
        for (GameButton* b : calendar.GetGameObject().GetComponentsInChildren<GameButton>(true))
            if (b->GetGameObject().Name() == "Claim") claim = b;
        if (!claim || !claim->GetGameObject().ActiveInHierarchy()) return false;
        calendar.OnClickClaim();
        return true;
    }
    // Where a part draws in canvas space: a text's own glyphs, anything else its rectangle.
    static Rect Drawn(RectTransform& rect) {
        // The preferred size is in the text's local units and the box in canvas units, so the
        // ratio of the two widths converts one to the other. A box 100 wide on the canvas for a
        // local width of 200 gives 0.5, and glyphs of 80 by 40 become 40 by 20 around the box's
        // centre. Empty text or a zero local width falls back to the box, which also avoids
        // dividing by zero.
        const Rect box = rect.CanvasRect();
        auto* text = rect.GetGameObject().GetComponent<Text>();
        const Vec2 glyphs = text ? text->PreferredSize() : Vec2{};
        if (glyphs.x <= 0 || rect.Size().x <= 0) return box;
        const float scale = box.width / rect.Size().x;
        const Vec2 size = glyphs * scale;
        const Vec2 centre = box.Center();
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    // Takes the first part with that name, inactive ones included, and asks whether it is active
    // together with its parents. A name that is not found counts as not shown.
    static bool Shown(DailyRewardPopup& calendar, const std::string& name) {
        for (RectTransform* t :
             calendar.GetGameObject().GetComponentsInChildren<RectTransform>(true))
            if (t->GetGameObject().Name() == name) return t->GetGameObject().ActiveInHierarchy();
        return false;
    }

    FakeWallClock* _clock;
    std::unique_ptr<WallClock> _previousClock;
};

// One pass of the loop is one date: claim, be refused a second time, move the clock a day, reopen.
// The reopening matters because the calendar must rebuild its state from the store alone.
TEST_F(DailyRewardPopupTest, AFortnightOfClaimsDayByDayThenTheEndState) {
    DailyRewardPopup* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    for (int claim = 1; claim <= 14; ++claim) {
        ASSERT_TRUE(ClaimShown(*calendar)) << "claim " << claim;
        EXPECT_EQ(UserData::DailyRewardCount(), claim);
        // The date has not moved since the claim above, so the button must be gone.
        EXPECT_FALSE(ClaimShown(*calendar));
        EXPECT_TRUE(Shown(*calendar, "Tomorrow"));
        if (claim == 7) {
            // The first week stays, every card taken, until the next date.
            EXPECT_EQ(calendar->FirstDayShown(), 0);
            for (const auto& item : calendar->Items()) EXPECT_TRUE(item->IsReceivedShown());
        }
        // The clock moves while the popup is still open, which lets the seventh pass check that an
        // open calendar turns to the second week.
        _clock->Advance(kTicksPerDay);
        if (claim == 7) {
            // Without this call the open calendar would not have looked at the new date yet.
            // Afterwards the first card stands for index 7, the eighth day, and it can be claimed.
            calendar->UpdateState();
            EXPECT_EQ(calendar->FirstDayShown(), 7);
            EXPECT_TRUE(calendar->Items()[0]->IsEligibleShown());
        }
        Close();
        calendar = Open();
    }
    // Reopened after the fourteenth, the end text replaces the calendar.
    EXPECT_TRUE(Shown(*calendar, "End"));
    EXPECT_FALSE(Shown(*calendar, "MainUI"));
    EXPECT_FALSE(Shown(*calendar, "Tomorrow"));
    EXPECT_FALSE(ClaimShown(*calendar));
    EXPECT_EQ(UserData::DailyRewardCount(), 14);
    // The flags show that the skin gifts were really handed over, and not just counted.
    EXPECT_EQ(Store().GetInt("Unlock_HAT_4", 0), 1);
    EXPECT_EQ(Store().GetInt("Unlock_OUTFIT_4", 0), 1);
}

// Only a gift that can be claimed now looks claimable: tomorrow's card waits unmarked.
TEST_F(DailyRewardPopupTest, TheNextCardLooksClaimableOnlyOnceItsDayBegins) {
    DailyRewardPopup* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    // Kept as a starting value so that the check below measures the first gift alone, which is 50
    // coins.
    const int coins = CurrencyData::Coin();
    ASSERT_TRUE(calendar->Items()[0]->IsEligibleShown());
    ASSERT_TRUE(ClaimShown(*calendar));
    EXPECT_EQ(CurrencyData::Coin(), coins + 50);
    EXPECT_TRUE(calendar->Items()[0]->IsReceivedShown());
    EXPECT_FALSE(calendar->Items()[1]->IsEligibleShown());
    EXPECT_FALSE(calendar->Items()[2]->IsEligibleShown());
    // Only the second card may change here: one new date opens one gift, and the third card still
    // waits.
    _clock->Advance(kTicksPerDay);
    calendar->UpdateState();
    EXPECT_TRUE(calendar->Items()[1]->IsEligibleShown());
    EXPECT_FALSE(calendar->Items()[2]->IsEligibleShown());
    // Day 14 lists three kinds, the card's one preview grows from the template; day 11 has two
    // where day 4 had three, so the spare one hides.
    EXPECT_EQ(calendar->Items()[3]->ShownPreviews(), 3);
    // A count of 8 is clearly in the second week, whereas at 7 the first week stays up until the
    // next date. The same seven cards now hold days 8 to 14, so index 6 is day 14 and index 3 is
    // day 11.
    UserData::SetDailyRewardCount(8);
    calendar->UpdateState();
    EXPECT_EQ(calendar->Items()[6]->ShownPreviews(), 3);
    EXPECT_EQ(calendar->Items()[3]->ShownPreviews(), 2);
}

// Every card's pictures and amounts sit inside it, under its title and clear of each other, in
// both weeks: gifts of one, two and three kinds, and the skins' pictures of their own size.
TEST_F(DailyRewardPopupTest, ACardsPreviewsFitInsideItAndNeverOverlap) {
    DailyRewardPopup* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    // Two rectangles are apart when a gap separates them on at least one axis. The half unit of
    // slack forgives rounding: an edge at 100 and a neighbour starting at 99.6 still count as
    // apart.
    auto apart = [](const Rect& a, const Rect& b) {
        constexpr float slack = 0.5f;
        return a.x + a.width <= b.x + slack || b.x + b.width <= a.x + slack ||
               a.y + a.height <= b.y + slack || b.y + b.height <= a.y + slack;
    };
    // All four edges have to hold, each with the same half unit of slack.
    auto inside = [](const Rect& inner, const Rect& outer) {
        constexpr float slack = 0.5f;
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.x + inner.width <= outer.x + outer.width + slack &&
               inner.y + inner.height <= outer.y + outer.height + slack;
    };
    // A count of 0 lays out days 1 to 7 and a count of 8 lays out days 8 to 14, so both weeks pass
    // through the same cards.
    for (int count : {0, 8}) {
        UserData::SetDailyRewardCount(count);
        calendar->UpdateState();
        // The cards have just been refilled, so a frame passes before their rectangles are
        // measured.
        Step();
        for (const auto& item : calendar->Items()) {
            const int day = item->Index() + 1;
            const Rect card = item->GetGameObject().GetComponent<RectTransform>()->CanvasRect();
            std::vector<Rect> parts;
            // This search leaves out the inactive parts, so a spare preview that was hidden cannot
            // count as an overlap.
            for (RectTransform* t :
                 item->GetGameObject().GetComponentsInChildren<RectTransform>()) {
                const std::string& name = t->GetGameObject().Name();
                if (name == "Day" || name == "Icon" || name == "Value" || name == "Taken")
                    parts.push_back(Drawn(*t));
            }
            // Guards the loops below: if the names matched nothing, there would be no pairs to
            // compare and the test would pass without checking anything.
            ASSERT_GE(parts.size(), 2u) << "day " << day;
            for (std::size_t a = 0; a < parts.size(); ++a) {
                EXPECT_TRUE(inside(parts[a], card)) << "day " << day << " part " << a;
                // Starting at a + 1 compares each pair once and never a part with itself.
                for (std::size_t b = a + 1; b < parts.size(); ++b)
                    EXPECT_TRUE(apart(parts[a], parts[b]))
                        << "day " << day << " parts " << a << " and " << b;
            }
        }
    }
}

TEST_F(DailyRewardPopupTest, TheSkipDayButtonShowsOnlyInDebugRuns) {
    DailyRewardPopup* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    EXPECT_FALSE(Shown(*calendar, "SkipDay"));
    ASSERT_TRUE(ClaimShown(*calendar));
    // The handler is called directly because the button is hidden in this run. The clock is not
    // moved, so the second claim succeeds only because of the skip.
    calendar->OnClickSkipDay();
    EXPECT_TRUE(ClaimShown(*calendar));
    EXPECT_EQ(UserData::DailyRewardCount(), 2);
}

TEST_F(DailyRewardPopupTest, TheTabsSwapTheirContentAndTheShownTabDoesNothing) {
    GameObject* object = ui->ShowPopup(DailyPopup::RESOURCE_PATH);
    Step();
    ASSERT_NE(object, nullptr);
    auto* daily = object->GetComponent<DailyPopup>();
    // Both searches include inactive objects, since the content of the tab that is not shown has
    // to be found as well.
    auto* calendar = object->GetComponentInChildren<DailyRewardPopup>(true);
    auto* tasks = object->GetComponentInChildren<DailyTaskPopup>(true);
    ASSERT_TRUE(daily && calendar && tasks);
    EXPECT_TRUE(daily->IsRewardActive());
    EXPECT_TRUE(calendar->GetGameObject().ActiveInHierarchy());
    // The reward tab is already the shown one, so pressing it must leave the calendar visible and
    // not toggle it away.
    daily->OnClickRewardTab();
    EXPECT_TRUE(calendar->GetGameObject().ActiveInHierarchy());
    daily->OnClickTaskTab();
    // Gives the task list a frame after it becomes visible, before its rows are counted.
    Step();
    EXPECT_FALSE(daily->IsRewardActive());
    EXPECT_FALSE(calendar->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(tasks->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(tasks->Tasks().empty());
    daily->OnClickRewardTab();
    EXPECT_TRUE(calendar->GetGameObject().ActiveInHierarchy());
}

}  // namespace
