#include "WriteJournal.h"

#include <fmt/format.h>

#include <charconv>

namespace killtrial {

uint64_t TextHash(std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string WriteLine(std::string_view key, const StoredValue& value) {
    return fmt::format("W {} {} {}\n", key, value.isInt ? 'i' : 's', value.number);
}

void WriteJournal::Read(std::string_view bytes) {
    _partial.append(bytes);
    size_t start = 0;
    for (size_t end; (end = _partial.find('\n', start)) != std::string::npos; start = end + 1)
        Line(std::string_view(_partial).substr(start, end - start));
    _partial.erase(0, start);
}

void WriteJournal::Line(std::string_view line) {
    if (line == "A") {
        if (!_pending) {
            _sound = false;
            return;
        }
        _acknowledged[_pending->first] = _pending->second;
        _pending.reset();
        ++_count;
        return;
    }
    // "W <key> <kind> <number>"; keys hold no spaces.
    const size_t keyEnd = line.find(' ', 2);
    if (!line.starts_with("W ") || keyEnd == std::string_view::npos || _pending ||
        line.size() < keyEnd + 4) {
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
    _pending.emplace(std::string(line.substr(2, keyEnd - 2)), value);
}

void WriteJournal::Settle(const std::map<std::string, StoredValue>& found) {
    _acknowledged = found;
    _pending.reset();
    _partial.clear();
}

}  // namespace killtrial
