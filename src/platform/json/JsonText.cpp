/*
 * Turns text or a whole file into a JSON tree and refuses input that is broken, too large or
 * nested too deep. ReadJsonFile hands the bytes from ReadTextFile to TryParseJson, which wraps
 * ParseJson and turns its exceptions into a short reason. ParseJson drives the library's event
 * parser with a builder that counts open containers. An empty `problem` from ReadTextFile means a
 * missing file, and ReadJsonFile depends on that.
 */
#include "platform/json/JsonText.h"

#include <fmt/format.h>

#include <fstream>
#include <new>

namespace engine {
namespace {

// The library's own tree builder, stopped at the first value nested past the limit.
template <class Json>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

  public:
    using Base::Base;

    // The depth check comes first, so the base builder never receives the container that is one
    // level too deep, and the false result makes the parser stop there.
    bool start_object(std::size_t elements) { return Deeper() && Base::start_object(elements); }
    bool start_array(std::size_t elements) { return Deeper() && Base::start_array(elements); }
    // Leaving a container gives its level back, so siblings do not add up: [[],[]] reaches depth
    // 2, not 3.
    bool end_object() {
        --_depth;
        return Base::end_object();
    }
    bool end_array() {
        --_depth;
        return Base::end_array();
    }

    bool TooDeep() const { return _tooDeep; }

  private:
    bool Deeper() {
        _tooDeep = ++_depth > MAX_JSON_DEPTH;
        return !_tooDeep;
    }

    int _depth = 0;
    bool _tooDeep = false;
};

}  // namespace

template <class Json>
Json ParseJson(std::string_view text) {
    Json value;
    DepthLimitedBuilder<Json> builder(value);
    // A depth stop makes sax_parse return false without an exception, so one is thrown here; for
    // broken text the base builder throws by itself.
    if (!Json::sax_parse(text, &builder) && builder.TooDeep())
        throw nlohmann::json::out_of_range::create(
            409, fmt::format("nested deeper than {} levels", MAX_JSON_DEPTH), nullptr);
    return value;
}

template <class Json>
std::optional<Json> TryParseJson(std::string_view text, std::string* problem) {
    try {
        return ParseJson<Json>(text);
    } catch (const nlohmann::json::out_of_range&) {
        if (problem) *problem = fmt::format("nests deeper than {} levels", MAX_JSON_DEPTH);
    } catch (const nlohmann::json::exception&) {
        if (problem) *problem = "is not valid JSON";
    } catch (const std::bad_alloc&) {
        if (problem) *problem = "does not fit in memory";
    }
    return std::nullopt;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t limit,
                                        std::string& problem) {
    problem.clear();
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // Tested before `error`, which may be set as well for a path that does not exist.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (error || status.type() != std::filesystem::file_type::regular) {
        problem = "is not a file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        problem = "cannot be read";
        return std::nullopt;
    }
    // Checked before the buffer is allocated; a file of exactly `limit` bytes passes.
    if (size > limit) {
        problem = fmt::format("is too large ({} bytes; at most {})", size, limit);
        return std::nullopt;
    }
    try {
        std::ifstream in(file, std::ios::binary);
        std::string text(size, '\0');
        // A file that shrank since its size was taken fails here as a short read; an empty one
        // succeeds and gives an empty string, not nullopt.
        if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
            problem = "cannot be read";
            return std::nullopt;
        }
        return text;
    } catch (const std::bad_alloc&) {
        problem = "does not fit in memory";
    }
    return std::nullopt;
}

template <class Json>
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string& problem,
                                 std::size_t limit) {
    const std::optional<std::string> text = ReadTextFile(file, limit, problem);
    if (!text) {
        if (problem.empty()) problem = "not found";
        return std::nullopt;
    }
    return TryParseJson<Json>(*text, &problem);
}

// The template bodies live in this source, so others can link only against the two JSON types
// instantiated below.
template nlohmann::json ParseJson(std::string_view);
template nlohmann::ordered_json ParseJson(std::string_view);
template std::optional<nlohmann::json> TryParseJson(std::string_view, std::string*);
template std::optional<nlohmann::ordered_json> TryParseJson(std::string_view, std::string*);
template std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path&, std::string&,
                                                    std::size_t);
template std::optional<nlohmann::ordered_json> ReadJsonFile(const std::filesystem::path&,
                                                            std::string&, std::size_t);

}  // namespace engine
