#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line to the engine's log (standard error). Tests may capture lines.
void LogLine(LogLevel level, std::string_view line);

template <class... A>
void Log(fmt::format_string<A...> format, A&&... args) {
    LogLine(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void LogWarning(fmt::format_string<A...> format, A&&... args) {
    LogLine(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void LogError(fmt::format_string<A...> format, A&&... args) {
    LogLine(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
}

// Collects log lines while alive (for tests); the lines still reach standard error.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;

  private:
    friend void LogLine(LogLevel, std::string_view);
    std::vector<std::string> _lines;
    LogCapture* _previous;
};

// While alive on its thread, the warnings and errors of one file's load come out as one line
// when it ends: the first, naming the file, and how many more there were. A damaged table then
// costs one line, not one per entry.
class OneLinePerFile {
  public:
    explicit OneLinePerFile(std::string file);
    ~OneLinePerFile();
    OneLinePerFile(const OneLinePerFile&) = delete;
    OneLinePerFile& operator=(const OneLinePerFile&) = delete;

  private:
    friend void LogLine(LogLevel, std::string_view);
    std::string _file;
    std::string _first;
    LogLevel _level = LogLevel::Warning;
    int _count = 0;
    OneLinePerFile* _previous;
};

// Keeps log lines off standard error while alive; they are still formatted and captured. For
// fuzzing, where nearly every input is refused with a line.
class QuietLog {
  public:
    QuietLog();
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace engine
