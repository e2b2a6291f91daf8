/*
 * Checks the JSON reading helpers against three limits: nesting depth, valid syntax and file size.
 * The parsing forms differ in how they report a refusal, by an empty result with a problem text or
 * by an exception, while accepted text must give the same value as the JSON library's own parser.
 * The file forms add their own problems before any parsing takes place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/json/JsonText.h"
#include "support/scratch_dir.h"

using engine::MAX_JSON_DEPTH;
using nlohmann::json;

namespace {

// A depth of 2 gives "[[]]".
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// A depth of 2 gives {"a":{"a":1}}; the number in the middle adds no level.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}

}  // namespace

TEST(JsonTextTest, NestingPastTheLimitIsRefusedWhateverTheKindOfText) {
    struct Case {
        std::string text;
        const char* problem;  // nullptr: read
    };
    // Texts exactly at the limit are read and one level more is refused. The substring case keeps
    // only the opening brackets, so excessive depth is reported ahead of the missing ends.
    const Case cases[] = {
        {Nested(MAX_JSON_DEPTH), nullptr},
        {NestedObjects(MAX_JSON_DEPTH), nullptr},
        {Nested(MAX_JSON_DEPTH + 1), "nests deeper than 64 levels"},
        {NestedObjects(MAX_JSON_DEPTH + 1), "nests deeper than 64 levels"},
        // A remote reply 100,000 deep once overflowed the fetch thread's stack when copied.
        {R"({"stage_ta":)" + Nested(100000) + "}", "nests deeper than 64 levels"},
        {Nested(100000).substr(0, 100000), "nests deeper than 64 levels"},
        {"{\"a\": [1, 2", "is not valid JSON"},
        {"[1] trailing", "is not valid JSON"},
        {"", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        const std::string label = c.text.substr(0, 40);
        std::string problem;
        EXPECT_EQ(engine::TryParseJson(c.text, &problem).has_value(), c.problem == nullptr)
            << label;
        // Called without a problem pointer, which is therefore optional.
        EXPECT_EQ(engine::TryParseJson<nlohmann::ordered_json>(c.text).has_value(),
                  c.problem == nullptr)
            << label;
        if (c.problem) {
            EXPECT_EQ(problem, c.problem) << label;
            EXPECT_THROW(engine::ParseJson(c.text), json::exception) << label;
        }
    }
}

TEST(JsonTextTest, ReadValuesAreTheLibrarysOwn) {
    const std::string text = R"({"b": [1, 2.5, "x", null, true], "a": {"c": -7}})";
    EXPECT_EQ(engine::ParseJson(text), json::parse(text));
    // Compared as dumped text, because that shows the order of the keys.
    EXPECT_EQ(engine::ParseJson<nlohmann::ordered_json>(text).dump(),
              nlohmann::ordered_json::parse(text).dump())
        << "ordered keys keep their order";
}

TEST(JsonTextTest, FilesAreReadWithinTheirCap) {
    ScratchDir dir("ember-json");
    const auto file = dir.Path() / "a.json";
    std::string problem;
    // A missing file gives no value and an empty problem; the JSON form below turns that into "not
    // found".
    EXPECT_FALSE(engine::ReadTextFile(file, 100, problem));
    EXPECT_EQ(problem, "") << "a missing file is no problem of its own";
    EXPECT_FALSE(engine::ReadJsonFile(file, problem));
    EXPECT_EQ(problem, "not found");

    // The temporary stream closes at the end of this statement, so all 8 bytes are in the file
    // before it is read.
    std::ofstream(file) << R"({"k": 1})";
    EXPECT_EQ(engine::ReadTextFile(file, 8, problem), R"({"k": 1})") << "exactly the cap";
    EXPECT_FALSE(engine::ReadTextFile(file, 7, problem));
    EXPECT_EQ(problem, "is too large (8 bytes; at most 7)");
    EXPECT_EQ(engine::ReadJsonFile(file, problem), json({{"k", 1}}));

    // Grows the file to one byte past the cap, so its size and not its content decides the
    // message.
    std::filesystem::resize_file(file, engine::MAX_JSON_FILE_BYTES + 1);
    EXPECT_FALSE(engine::ReadJsonFile(file, problem));
    EXPECT_EQ(problem, "is too large (4194305 bytes; at most 4194304)");

    std::filesystem::create_directory(dir.Path() / "folder.json");
    EXPECT_FALSE(engine::ReadJsonFile(dir.Path() / "folder.json", problem));
    EXPECT_EQ(problem, "is not a file");
}
