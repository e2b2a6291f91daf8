#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/Configs.h"
#include "core/EventManager.h"
#include "game/progression/DailyTaskData.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/WallClock.h"

// A new player on a fresh run: empty memory store, capacity and record caches forgotten, and a
// clock that only moves when the test says so.
class ProgressionTest : public testing::Test {
  protected:
    static constexpr engine::Ticks kMinute = engine::kTicksPerMinute;

    ProgressionTest() {
        engine::SetStore(nullptr);
        Configs::ResetHeartMax();
        DailyTaskData::ResetCache();
        auto clock = std::make_unique<engine::FakeWallClock>(
            engine::TicksFromCivil({2026, 3, 14, 9, 26, 53}));
        _clock = clock.get();
        _previousClock = engine::SetClock(std::move(clock));
    }
    ~ProgressionTest() override {
        engine::SetClock(std::move(_previousClock));
        engine::SetStore(nullptr);
        Configs::ResetHeartMax();
        DailyTaskData::ResetCache();
    }

    engine::Ticks Now() const { return _clock->NowUtcTicks(); }

    engine::FakeWallClock* _clock;
    std::unique_ptr<engine::WallClock> _previousClock;
};

// Counts the emits of one untyped event type while alive.
class EventCount {
  public:
    explicit EventCount(EventManager::EVENT_TYPE type) : _type(type) {
        EventManager::AddEvent(_type, {this, "count", [this] { ++_count; }});
    }
    ~EventCount() { EventManager::RemoveEvent(_type, {this, "count"}); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    int Count() const { return _count; }

  private:
    EventManager::EVENT_TYPE _type;
    int _count = 0;
};
