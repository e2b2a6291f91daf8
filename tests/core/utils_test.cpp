/*
 * Checks the shortening of numbers for display, copies of nested records and the 0 and 1 form of
 * stored truth values.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    int64_t num;
    const char* text;
};

// Numbers under 10,000 in size are written in full. Larger ones are divided by a thousand, a
// million or a billion and rounded, halves away from zero, to at most one, two or three decimals:
// 12,350 is 12.35 thousand and reads 12.4K. The unit is picked before rounding, so 999,950 reads
// 1000K and not 1M.
TEST(Utils, FormatNumber) {
    const FormatCase cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1000"},
        {9999, "9999"},
        {-5000, "-5000"},
        {-999'999, "-999999"},
        {10'000, "10K"},
        {10'049, "10K"},
        {10'050, "10.1K"},
        {12'345, "12.3K"},
        {12'350, "12.4K"},
        {999'949, "999.9K"},
        {999'950, "1000K"},
        {999'999, "1000K"},
        {1'000'000, "1M"},
        {1'234'567, "1.23M"},
        {1'005'000, "1.01M"},
        {1'004'999, "1M"},
        {1'100'000, "1.1M"},
        {-1'000'000, "-1M"},
        {-1'235'000, "-1.24M"},
        {999'999'999, "1000M"},
        {1'000'000'000, "1B"},
        {2'000'000'000, "2B"},
        {1'234'567'890, "1.235B"},
        {1'000'500'000, "1.001B"},
        {1'050'000'000, "1.05B"},
        {-2'500'000'000, "-2.5B"},
        {INT64_MAX, "9223372036.855B"},
        {INT64_MIN, "-9223372036.855B"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(Utils::FormatNumber(c.num), c.text) << c.num;
}

struct Row {
    std::vector<int> ids;
    bool operator==(const Row&) const = default;
};
struct Record {
    std::string name;
    std::vector<Row> rows;
    bool operator==(const Record&) const = default;
};

TEST(Utils, DeepCopySharesNothingWithItsSource) {
    const Record source{"tray", {{{1, 2, 3}}, {{4, -1, 5}}}};
    Record copy = Utils::DeepCopy(source);
    EXPECT_EQ(copy, source);
    // One change goes into an inner vector and one into the outer, so sharing at either level
    // would show in the source.
    copy.rows[0].ids[1] = 9;
    copy.rows.push_back({});
    EXPECT_EQ(source.rows.size(), 2u);
    EXPECT_EQ(source.rows[0].ids[1], 2);
}

TEST(Utils, StoredTruthValues) {
    EXPECT_EQ(Utils::BoolToInt(true), 1);
    EXPECT_EQ(Utils::BoolToInt(false), 0);
    EXPECT_TRUE(Utils::IntToBool(1));
    // Only 1 counts as true, unlike C++'s own conversion, where 2 and -1 would too.
    for (int v : {0, 2, -1}) EXPECT_FALSE(Utils::IntToBool(v)) << v;
}

}  // namespace
