#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/TypeName.h"
#include "game/progression/StoredJson.h"
#include "platform/store/KeyValueStore.h"

// Base of a record stored as JSON under its type's name (plus an optional addition). The first
// GetData of a run loads it, or creates and saves a default one, and keeps it for the rest of
// the run: every later call returns that same object. Change it in place, then SaveData.
//
//     struct DailyTaskData : LoopDayPref<DailyTaskData> { ... };   // with to_json/from_json
//     DailyTaskData& data = DailyTaskData::GetData();
template <class T>
class DataPref {
  public:
    static T& GetData(std::string_view keyAddition = {}) {
        if (!_cache) Load(Key(keyAddition));
        return *_cache;
    }
    static void SaveData(std::string_view keyAddition = {}) {
        StoredJson::Write(Key(keyAddition), GetData(keyAddition));
    }

    // The stored text, or `defaultStr` when the key is missing or holds an empty text.
    static std::string GetString(std::string_view key, std::string_view defaultStr) {
        std::string text = engine::Store().GetString(key);
        return text.empty() ? std::string(defaultStr) : text;
    }
    static void SetString(std::string_view key, std::string_view value) {
        engine::Store().SetString(key, value);
    }

    // Forgets the cached record, as a new run of the app would (tests of restarts).
    static void ResetCache() { _cache.reset(); }

  private:
    static std::string Key(std::string_view keyAddition) {
        return TypeName<T>() + std::string(keyAddition);
    }
    static void Load(const std::string& key) {
        if (auto stored = StoredJson::Read<T>(key)) {
            _cache = std::make_unique<T>(std::move(*stored));
            return;
        }
        _cache = std::make_unique<T>();
        StoredJson::Write(key, *_cache);
    }

    static inline std::unique_ptr<T> _cache;
};
