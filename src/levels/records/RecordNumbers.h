#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading numbers from a record without undefined casts: a value out of range, not finite, or a
// fraction where a whole number belongs fails the load with the field and its place named.
class RecordRangeError : public std::runtime_error {
  public:
    explicit RecordRangeError(const std::string& message) : std::runtime_error(message) {}

    // "tray 3, row 1, slot 2: ID is 1e+300, outside -1..999"
    std::string Describe() const { return _place.empty() ? what() : _place + ": " + what(); }
    void AddPlace(std::string_view outer);

  private:
    std::string _place;
};

// A whole number within lo..hi; `name` labels the field in the message.
int ToInt(const nlohmann::json& value, int lo, int hi, std::string_view name);

// The number at `key`, or `fallback` when the key is absent. `name` labels the field in the
// message (the key when empty).
int ReadInt(const nlohmann::json& j, const char* key, int fallback, int lo, int hi,
            std::string_view name = {});
float ReadFloat(const nlohmann::json& j, const char* key, float fallback, float lo, float hi,
                std::string_view name = {});

// Calls `read(element)` for each element of the list at `key` (none when absent), naming
// "`place` i" in front of a range error it raises. A list longer than `most` fails.
template <class F>
void ReadList(const nlohmann::json& j, const char* key, size_t most, std::string_view place,
              F&& read) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) throw RecordRangeError(std::string(key) + " is not a list");
    if (it->size() > most)
        throw RecordRangeError(std::string(key) + " lists " + std::to_string(it->size()) +
                               "; the game holds at most " + std::to_string(most));
    for (size_t i = 0; i < it->size(); ++i) {
        try {
            read((*it)[i]);
        } catch (RecordRangeError& e) {
            e.AddPlace(std::string(place) + " " + std::to_string(i));
            throw;
        }
    }
}
