/*
 * Pins down how a journal of reported writes is compared with the values found in a profile
 * afterwards. Each test feeds journal lines to a WriteJournal, builds a profile by hand and
 * expects either an empty string for a match or a description of the difference.
 */
#include <gtest/gtest.h>

#include "../../tools/killtrial/ProfileCheck.h"

namespace killtrial {
namespace {

StoredValue Int(int64_t number) {
    return {true, number};
}

WriteJournal Fed(std::string_view lines) {
    WriteJournal journal;
    journal.Read(lines);
    return journal;
}

Profile Holding(std::map<std::string, StoredValue> values) {
    return {{}, std::move(values)};
}

TEST(KillTrialJournalTest, AWriteUnderWayMayHaveLandedOrNot) {
    // The write of a is followed by its A line, so a must be present; b has none, so both its
    // absence and its saved value 2 are accepted.
    const WriteJournal journal = Fed("W a i 1\nA\nW b i 2\n");
    EXPECT_EQ(CompareWithJournal(Holding({{"a", Int(1)}}), journal), "");
    EXPECT_EQ(CompareWithJournal(Holding({{"a", Int(1)}, {"b", Int(2)}}), journal), "");
    EXPECT_EQ(CompareWithJournal(Holding({{"b", Int(2)}}), journal), "a was lost");
    EXPECT_EQ(CompareWithJournal(Holding({{"a", Int(1)}, {"b", Int(3)}}), journal),
              "b holds int 3, not the saved int 2");
}

TEST(KillTrialJournalTest, ATransactionLandsWholeOrNotAtAll) {
    // Inside the open transaction b is written twice but is pending once, with 3 as its final
    // value. Only a=1 alone or a=5 with b=3 may match.
    const WriteJournal journal = Fed("W a i 1\nA\nB\nW a i 5\nW b i 2\nW b i 3\n");
    EXPECT_EQ(journal.Pending().size(), 2u);
    EXPECT_EQ(CompareWithJournal(Holding({{"a", Int(1)}}), journal), "");
    EXPECT_EQ(CompareWithJournal(Holding({{"a", Int(5)}, {"b", Int(3)}}), journal), "");
    EXPECT_NE(CompareWithJournal(Holding({{"a", Int(5)}}), journal), "");
    EXPECT_NE(CompareWithJournal(Holding({{"a", Int(1)}, {"b", Int(3)}}), journal), "");
}

TEST(KillTrialJournalTest,
     AnAcknowledgedTransactionCountsEachKeyAndReportsThatMakeNoSenseAreCaught) {
    const WriteJournal done = Fed("B\nW a i 5\nW b i 2\nA\nB\nA\n");
    EXPECT_TRUE(done.Sound());
    EXPECT_TRUE(done.Pending().empty());
    EXPECT_EQ(done.AcknowledgedCount(), 2);
    for (std::string_view nonsense : {"A\n", "W a i 1\nW b i 2\n", "W a i 1\nB\n", "B\nB\n"})
        EXPECT_FALSE(Fed(nonsense).Sound()) << nonsense;
}

}  // namespace
}  // namespace killtrial
