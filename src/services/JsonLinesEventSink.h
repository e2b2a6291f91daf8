#pragma once

#include <filesystem>

#include "services/EventSink.h"

namespace HalvaneSDK {

// Appends each event as one JSON line {"name", "parameters", "timestamp"} to a file, flushed
// before Send returns so a killed process loses nothing already sent. The timestamp is UTC
// ("2026-01-01T12:00:00.000Z") from the engine's wall clock.
class JsonLinesEventSink final : public EventSink {
  public:
    explicit JsonLinesEventSink(std::filesystem::path file) : _file(std::move(file)) {}

    void Send(const std::string& name, const EventParameters& parameters) override;

    const std::filesystem::path& File() const { return _file; }

  private:
    std::filesystem::path _file;
    bool _opened = false;
    bool _reportedFailure = false;
};

}  // namespace HalvaneSDK
