#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Far deeper than any file the game ships or writes (a level nests eight deep). Copying,
// comparing or printing a value recurses once a level, so a reply nested thousands deep would
// overflow the stack; it is refused while it is read, before any of it is built.
constexpr int MAX_JSON_DEPTH = 64;
// The largest JSON file read whole: the biggest shipped one is under 20 KiB.
constexpr std::size_t MAX_JSON_FILE_BYTES = std::size_t{4} << 20;

// Every JSON text from outside the process is read through these.
// Throws the library's parse_error for broken text and its out_of_range for nesting past
// MAX_JSON_DEPTH, as the library's own parse throws.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text);

// Nothing for text that is broken, too deep or does not fit in memory; `problem` (when given)
// then says which, in a few words.
template <class Json = nlohmann::json>
std::optional<Json> TryParseJson(std::string_view text, std::string* problem = nullptr);

// The whole text of a file. A missing file gives nothing and `problem` stays empty; a folder in
// its place, a read error, a file past `limit` bytes or one that does not fit in memory gives
// nothing with the reason in `problem` ("is too large (9437184 bytes; at most 4194304)"). Never
// throws.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t limit,
                                        std::string& problem);

// ReadTextFile then TryParseJson, for a file that must be there: a missing one is a problem too.
template <class Json = nlohmann::json>
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string& problem,
                                 std::size_t limit = MAX_JSON_FILE_BYTES);

}  // namespace engine
