/*
 * Routes log lines to standard error past three scoped objects that can hold back, copy or silence
 * them. LogLine asks the thread's OneLinePerFile first, then the capture, then the quiet count.
 * Captures and per-file scopes nest by remembering the previous one, so they must end in reverse
 * order.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
int g_quiet = 0;
thread_local OneLinePerFile* g_file = nullptr;
}  // namespace

void LogLine(LogLevel level, std::string_view line) {
    if (g_file && level != LogLevel::Info) {
        if (g_file->_count++ == 0) g_file->_first = line;
        if (level == LogLevel::Error) g_file->_level = level;
        return;
    }
    if (g_capture) g_capture->_lines.emplace_back(line);
    if (g_quiet > 0) return;
    const char* tag = level == LogLevel::Error     ? "error"
                      : level == LogLevel::Warning ? "warning"
                                                   : "info";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() : _previous(g_capture) {
    g_capture = this;
}
LogCapture::~LogCapture() {
    g_capture = _previous;
}

OneLinePerFile::OneLinePerFile(std::string file) : _file(std::move(file)), _previous(g_file) {
    g_file = this;
}

OneLinePerFile::~OneLinePerFile() {
    // Restored first, or the summary below would be swallowed by this dying object; inside an
    // outer scope it counts as one line there.
    g_file = _previous;
    if (_count == 0) return;
    const bool named = _first.find(_file) != std::string::npos;
    // Three held lines give the first one plus " (and 2 more)".
    const std::string more = _count > 1 ? fmt::format(" (and {} more)", _count - 1) : "";
    LogLine(_level, named ? _first + more : fmt::format("{}: {}{}", _file, _first, more));
}

QuietLog::QuietLog() {
    ++g_quiet;
}
QuietLog::~QuietLog() {
    --g_quiet;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : _lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
