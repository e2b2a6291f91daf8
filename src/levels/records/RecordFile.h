#pragma once

#include <filesystem>
#include <functional>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

#include "levels/records/RecordNumbers.h"
#include "levels/records/RecordResult.h"
#include "platform/json/JsonText.h"

// Reads a record file whole, within the JSON reader's size cap, and hands its text to `parse`;
// any failure, a file too large or too deep for memory included, becomes "file: reason".
template <class T>
RecordResult<T> LoadRecordFile(const std::filesystem::path& file,
                               const std::function<RecordResult<T>(const std::string&)>& parse) {
    std::string problem;
    const std::optional<std::string> text =
        engine::ReadTextFile(file, engine::MAX_JSON_FILE_BYTES, problem);
    if (!text)
        return RecordResult<T>::Fail(file.string() + ": " +
                                     (problem.empty() ? "not found" : problem));
    try {
        return parse(*text);
    } catch (const nlohmann::json::exception& e) {
        return RecordResult<T>::Fail(file.string() + ": " + e.what());
    } catch (const RecordRangeError& e) {
        return RecordResult<T>::Fail(file.string() + ": " + e.Describe());
    } catch (const std::bad_alloc&) {
        return RecordResult<T>::Fail(file.string() + ": does not fit in memory");
    }
}
