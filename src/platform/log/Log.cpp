#include "platform/log/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
int g_quiet = 0;
}  // namespace

void LogLine(LogLevel level, std::string_view line) {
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
