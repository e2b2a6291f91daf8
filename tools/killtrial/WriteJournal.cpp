/*
 * Formats and parses the line protocol between the game and the trial. Read joins pipe chunks into
 * whole lines, and Line moves the state along: W adds a pending write, B opens a group, and A
 * turns the pending writes into acknowledged ones. A line out of turn, such as a second W outside
 * a group, clears _sound, which nothing sets again, not even Settle.
 */
#include "WriteJournal.h"

#include <fmt/format.h>

#include <charconv>

namespace killtrial {

std::string WriteLine(std::string_view key, const StoredValue& value) {
    return fmt::format("W {} {} {}\n", key, value.isInt ? 'i' : 's', value.number);
}

void WriteJournal::Read(std::string_view bytes) {
    _partial.append(bytes);
    size_t start = 0;
    for (size_t end; (end = _partial.find('\n', start)) != std::string::npos; start = end + 1)
        Line(std::string_view(_partial).substr(start, end - start));
    // An unfinished tail waits for the next chunk: after "A\nW x" only "W x" stays.
    _partial.erase(0, start);
}

void WriteJournal::Line(std::string_view line) {
    if (line == "B") {
        if (_inGroup || !_pending.empty()) _sound = false;
        _inGroup = true;
        return;
    }
    if (line == "A") {
        if (_pending.empty() && !_inGroup) {
            _sound = false;
            return;
        }
        for (auto& [key, value] : _pending) _acknowledged[key] = value;
        // This counts distinct keys, so a key written twice in one transaction adds 1.
        _count += static_cast<int64_t>(_pending.size());
        _pending.clear();
        _inGroup = false;
        return;
    }
    // "W <key> <kind> <number>"; keys hold no spaces.
    const size_t keyEnd = line.find(' ', 2);
    // The shortest valid line, such as "W k i 5", has keyEnd 3 and 7 characters, hence keyEnd + 4.
    if (!line.starts_with("W ") || keyEnd == std::string_view::npos ||
        (!_inGroup && !_pending.empty()) || line.size() < keyEnd + 4) {
        _sound = false;
        return;
    }
    StoredValue value;
    value.isInt = line[keyEnd + 1] == 'i';
    const std::string_view number = line.substr(keyEnd + 3);
    if (std::from_chars(number.data(), number.data() + number.size(), value.number).ec !=
        std::errc{}) {
        _sound = false;
        return;
    }
    _pending[std::string(line.substr(2, keyEnd - 2))] = value;
}

// _count is left alone, so it runs on across trials and callers compare it with an earlier
// reading.
void WriteJournal::Settle(const std::map<std::string, StoredValue>& found) {
    _acknowledged = found;
    _pending.clear();
    _inGroup = false;
    _partial.clear();
}

}  // namespace killtrial
