#include "services/JsonLinesEventSink.h"

#include <fmt/format.h>

#include <fstream>

#include "services/EventRecord.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

// True when the file is empty or missing, or its last byte ends a line.
bool EndsAtLineStart(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return true;
    in.seekg(-1, std::ios::end);
    return in.get() == '\n';
}

}  // namespace

void JsonLinesEventSink::Send(const std::string& name, const EventParameters& parameters) {
    std::error_code ignored;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    std::ofstream out(_file, std::ios::app);
    // A write cut short by a kill leaves a line without its end; close it, or the next event
    // would join it and neither would parse.
    if (!_opened && out && !EndsAtLineStart(_file)) out << '\n';
    _opened = true;
    out << EventRecordText(EventRecord(name, parameters)) << '\n' << std::flush;
    if (out || _reportedFailure) return;
    // One line per sink: a full disk would otherwise log on every event.
    _reportedFailure = true;
    HV_Utils::Log(fmt::format("cannot write events to {}", _file.string()),
                  engine::LogLevel::Error);
}

}  // namespace HalvaneSDK
