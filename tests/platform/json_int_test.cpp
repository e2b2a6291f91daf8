/*
 * Pins down which JSON values may become an int: whole numbers within range, and nothing else. The
 * keyed forms give a fallback or an empty list only when the key is absent; a bad value under a
 * present key still throws.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/resources/JsonInt.h"

using engine::JsonInt;
using engine::JsonInts;
using nlohmann::json;

TEST(JsonIntTest, WholeNumbersWithinRangeAreReadAndTheRestFailAsJsonErrors) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const std::pair<const char*, int> read[] = {
        {"7", 7}, {"-3", -3}, {"12.0", 12}, {"2147483647", kMax}, {"-2147483648", kMin}};
    // "12.0" is parsed as floating point but accepted as whole; the last two are the exact ends of
    // the range.
    for (const auto& [text, number] : read) EXPECT_EQ(JsonInt(json::parse(text)), number) << text;
    // Cast to int, each of these would be undefined or wrap.
    for (const char* text : {"2.5", "2.22222e96", "-1e300", "2147483648", "-2147483649",
                             "18446744073709551615", "\"7\"", "true", "null", "[1]"})
        EXPECT_THROW(JsonInt(json::parse(text)), json::exception) << text;
}

TEST(JsonIntTest, KeysFallBackWhenAbsentAndListsAreReadWhole) {
    const json j = json::parse(R"({"price": 40, "items": [1, 2.0], "bad": [1, 1e40]})");
    EXPECT_EQ(JsonInt(j, "price", 5), 40);
    EXPECT_EQ(JsonInt(j, "missing", 5), 5);
    EXPECT_EQ(JsonInts(j, "items"), (std::vector<int>{1, 2}));
    EXPECT_TRUE(JsonInts(j, "missing").empty());
    EXPECT_THROW(JsonInts(j, "bad"), json::exception);
    EXPECT_THROW(JsonInts(j, "price"), json::exception);
    // An array has no keys at all, so this throws instead of giving the fallback 5.
    EXPECT_THROW(JsonInt(json::array(), "price", 5), json::exception);
}
