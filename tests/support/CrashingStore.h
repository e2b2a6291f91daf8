#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/store/KeyValueStore.h"

// A store that can die at a chosen write, in process: what reached the "disk" (each write
// outside a transaction, each outermost transaction whole) survives Restart(); the write the
// kill falls on and everything after it does not. The dead run goes on reading its own writes,
// as a process does until the kill lands.
class CrashingStore final : public engine::KeyValueStore {
  public:
    using Value = std::variant<int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The run dies at its nth write from now (1: the next one); 0 never.
    void KillAtWrite(int n) { _killAt = n; }
    bool Killed() const { return _dead; }
    // Writes made since the counter was last reset.
    int Writes() const { return _writes; }
    void ResetWrites() { _writes = 0; }
    // A new run over what was kept.
    void Restart() {
        _live = _durable;
        _dead = false;
        _killAt = 0;
        _depth = 0;
    }
    const Values& Durable() const { return _durable; }

    int32_t GetInt(std::string_view key, int32_t fallback = 0) override {
        auto it = _live.find(key);
        const int32_t* value = it == _live.end() ? nullptr : std::get_if<int32_t>(&it->second);
        return value ? *value : fallback;
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) override {
        auto it = _live.find(key);
        const std::string* value =
            it == _live.end() ? nullptr : std::get_if<std::string>(&it->second);
        return value ? *value : std::string(fallback);
    }
    void SetInt(std::string_view key, int32_t value) override { Write(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Write(key, std::string(value));
    }
    bool HasKey(std::string_view key) override { return _live.contains(key); }

  private:
    void BeginTransaction() override { ++_depth; }
    void CommitTransaction() override {
        if (--_depth == 0 && !_dead) _durable = _live;
    }
    void Write(std::string_view key, Value value) {
        ++_writes;
        if (_killAt > 0 && --_killAt == 0) _dead = true;
        _live.insert_or_assign(std::string(key), value);
        if (!_dead && _depth == 0) _durable.insert_or_assign(std::string(key), std::move(value));
    }

    Values _live, _durable;
    int _killAt = 0;
    int _writes = 0;
    int _depth = 0;
    bool _dead = false;
};
