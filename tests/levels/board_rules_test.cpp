#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixtures.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/StageSolver.h"

using namespace fixtures;

namespace {

// Rules over a fixture level; kinds are dense in order of first appearance.
struct Board {
    explicit Board(std::vector<TrayData> trays)
        : layout(BoardLayout::FromStage(Stage(std::move(trays)).Config).Value()),
          rules(layout),
          state(BoardState::Initial(layout)) {}

    int Kind(char letter) const {
        for (int k = 0; k < layout.KindCount(); ++k)
            if (layout.KindId(k) == letter - 'a') return k;
        return -1;
    }
    // Slot contents of tray t as letters, sorted, '.' for empty.
    std::string Slots(int t) const {
        std::string out;
        for (int i = 0; i < layout.Trays()[t].Slots; ++i) {
            const int k = state.Slot(t, i);
            out += k < 0 ? '.' : static_cast<char>('a' + layout.KindId(k));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    bool Move(char letter, int from, int to) {
        const BoardAction move{BoardAction::Kind::Move, static_cast<int8_t>(from),
                               static_cast<int8_t>(to), static_cast<int8_t>(Kind(letter))};
        if (!rules.IsLegal(state, move)) return false;
        state = rules.Apply(state, move);
        return true;
    }
    void Do(BoardAction::Kind type, int tray = -1) {
        BoardAction action{type, static_cast<int8_t>(tray), static_cast<int8_t>(tray), -1};
        if (type == BoardAction::Kind::Redrop)
            action.Skewer = static_cast<int8_t>(state.Slot(tray, 0));
        if (type == BoardAction::Kind::Release) action.From = action.To = -1;
        if (type == BoardAction::Kind::OpenLid) action.To = -1;
        ASSERT_TRUE(rules.IsLegal(state, action));
        state = rules.Apply(state, action);
    }

    BoardLayout layout;
    BoardRules rules;
    BoardState state;
};

}  // namespace

TEST(BoardRules, ThirdEqualSkewerMergesAndTheNextRowComesForward) {
    const std::vector<TrayData> trays{Triple({"aa.", "bcb"}), Triple({"ab.", "..."}),
                                      Triple({"c..", "c.."})};
    Board mixed(trays);
    ASSERT_TRUE(mixed.Move('b', 1, 0));
    EXPECT_EQ(mixed.Slots(0), "aab");  // two kinds: no merge
    EXPECT_EQ(mixed.rules.Remaining(mixed.state), 9);

    Board b(trays);
    ASSERT_TRUE(b.Move('a', 1, 0));
    EXPECT_EQ(b.Slots(0), "bbc");  // merged, row 1 in the slots
    EXPECT_EQ(b.Slots(1), "..b");
    EXPECT_EQ(b.rules.Remaining(b.state), 6);
}

TEST(BoardRules, BuffersNeverMergeAndFullTraysRefuseDrops) {
    Board b({Triple({"aab"}), Double({"a."}), Triple({"b.."}), Single({"."})});
    EXPECT_TRUE(b.Move('a', 0, 1));
    EXPECT_EQ(b.Slots(1), "aa");  // a double holding two of a kind stays
    EXPECT_FALSE(b.Move('b', 2, 1)) << "full double";
    EXPECT_TRUE(b.Move('b', 2, 3));
    EXPECT_FALSE(b.Move('b', 0, 3)) << "full single";
}

TEST(BoardRules, EmptiedTrayBringsItsNextNonEmptyRowAtRelease) {
    // Rows [a . .], [. . .], [b b a]: the empty row is skipped.
    Board b({Triple({"a..", "...", "bba"}), Triple({"aa.", "..."}), Triple({"b..", "..."})});
    ASSERT_TRUE(b.Move('a', 0, 2));
    EXPECT_EQ(b.state.Row(0), 2);
    EXPECT_EQ(b.Slots(0), "abb");
    // After its merge tray 1 has no row left: it stays on the board, empty, and takes skewers.
    ASSERT_TRUE(b.Move('a', 2, 1));
    EXPECT_EQ(b.Slots(1), "...");
    ASSERT_TRUE(b.Move('b', 2, 1));
    EXPECT_EQ(b.Slots(1), "..b");
}

TEST(BoardRules, ThreeOfAKindArrivingTogetherMergeOnlyWhenLifted) {
    Board b({Triple({"ab.", "ccc"}), Triple({"ab.", "..."}), Triple({"ab.", "..."})});
    ASSERT_TRUE(b.Move('a', 0, 1));
    ASSERT_TRUE(b.Move('b', 0, 2));
    EXPECT_EQ(b.Slots(0), "ccc");
    EXPECT_EQ(b.rules.Remaining(b.state), 9);
    b.Do(BoardAction::Kind::Redrop, 0);
    EXPECT_EQ(b.rules.Remaining(b.state), 6);
}

TEST(BoardRules, SkewerLockOpensOnTheFirstMergeOfItsKindAnywhere) {
    // Tray 0 waits for id 1 ('b'); its row 0 sits on the dish meanwhile.
    Board b({Triple({"ccc"}, 1), Triple({"bb.", "..."}), Triple({"ab.", "..."}),
             Triple({"aa.", "..."})});
    EXPECT_TRUE(b.state.IsLocked(0));
    EXPECT_EQ(b.Slots(0), "...");
    EXPECT_FALSE(b.Move('a', 2, 0)) << "locked trays take nothing";
    ASSERT_TRUE(b.Move('a', 2, 3));  // merges 'a': not the lock's kind
    EXPECT_TRUE(b.state.IsLocked(0));
    ASSERT_TRUE(b.Move('b', 2, 1));
    EXPECT_FALSE(b.state.IsLocked(0));
    EXPECT_EQ(b.state.Row(0), 0);
    EXPECT_EQ(b.Slots(0), "ccc");
}

TEST(BoardRules, AdvertLidHidesTheFirstRowAndOpensOnATap) {
    // The lid tray's first row stays empty; its second row comes in at the first release.
    Board b(
        {AdTray(TrayType::Triple, {"...", "bb."}), Triple({"ab.", "..."}), Triple({"aa.", "..."})});
    EXPECT_FALSE(b.Move('a', 1, 0)) << "drops on a closed lid go back";
    ASSERT_TRUE(b.Move('a', 1, 2));
    EXPECT_EQ(b.Slots(0), ".bb");
    EXPECT_FALSE(b.Move('b', 0, 1)) << "skewers under the lid cannot be lifted";
    b.Do(BoardAction::Kind::OpenLid, 0);
    ASSERT_TRUE(b.Move('b', 1, 0));
    EXPECT_TRUE(b.rules.IsWon(b.state));
}

TEST(BoardRules, ReleaseOverNoTrayIsOfferedOnlyWhileAnEmptyTrayWaits) {
    Board b({AdTray(TrayType::Double, {"..", "a."}), Triple({"aa.", "..."})});
    std::vector<BoardAction> actions;
    b.rules.LegalActions(b.state, true, actions);
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](const BoardAction& a) {
        return a.Type == BoardAction::Kind::Release;
    }));
    b.Do(BoardAction::Kind::Release);
    EXPECT_EQ(b.Slots(0), ".a");
    b.rules.LegalActions(b.state, false, actions);
    EXPECT_TRUE(std::none_of(actions.begin(), actions.end(), [](const BoardAction& a) {
        return a.Type == BoardAction::Kind::Release || a.Type == BoardAction::Kind::OpenLid;
    }));
}

TEST(BoardRules, LowerBoundCountsSkewersThatMustLeaveAndLiftsStillOwed) {
    Board b({Triple({"ab.", "ccc"}), Triple({"ab.", "..."}), Triple({"ab.", "..."})});
    // One merge of a and one of b: only one of the three a's and one of the three b's can
    // stay where they are, and c c c needs a lift.
    EXPECT_EQ(b.rules.LowerBound(b.state), 5);
    ASSERT_TRUE(b.Move('a', 0, 1));
    ASSERT_TRUE(b.Move('b', 0, 2));
    EXPECT_EQ(b.rules.LowerBound(b.state), 3);
}

TEST(BoardRules, LowerBoundStaysAtOrUnderTheShortestPlan) {
    struct Case {
        const char* name;
        std::vector<TrayData> trays;
        int bound;
        int shortest;
    };
    const Case cases[] = {
        // Only one a can stay put: two must move.
        {"three singles", {Triple({"a.."}), Triple({"a.."}), Triple({"a.."})}, 2, 2},
        {"two merges in two rows", {Triple({"aab", "bb."}), Triple({"a.."})}, 2, 3},
        {"buffer detour", {Triple({"ab.", "..."}), Triple({"aab"}), Double({"b."})}, 3, 3},
        {"row of three behind", {Triple({"a..", "bbb"}), Triple({"aa."})}, 2, 2},
    };
    for (const auto& c : cases) {
        const Board b(c.trays);
        EXPECT_EQ(b.rules.LowerBound(b.state), c.bound) << c.name;
        EXPECT_EQ(StageSolver::Solve(b.layout).Plan.size(), size_t(c.shortest)) << c.name;
    }
}
