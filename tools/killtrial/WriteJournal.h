#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// What one side of a kill trial tells the other about the profile's writes, one line each, sent
// through a pipe in single writes short enough to arrive whole: "W <key> i <int>" or
// "W <key> s <hash of the text>" before a setter runs, "A" once it has returned. Writes the game
// makes in one store transaction come between "B" and one "A" sent once the commit returned:
// they reach the profile together or not at all.
namespace killtrial {

// A value as the journal and the check compare it.
struct StoredValue {
    bool isInt = false;
    int64_t number = 0;  // the integer, or the text's hash
    bool operator==(const StoredValue&) const = default;
};

std::string WriteLine(std::string_view key, const StoredValue& value);
constexpr std::string_view kAckLine = "A\n";
constexpr std::string_view kGroupLine = "B\n";

// The writes under way: announced, not yet acknowledged; several only inside a transaction.
using PendingWrites = std::map<std::string, StoredValue>;

// The profile as the writes acknowledged so far leave it, and the writes that may have been under
// way when the writer died.
class WriteJournal {
  public:
    // Feeds the bytes read from the pipe; a line is used once it is whole.
    void Read(std::string_view bytes);
    // Starts the next trial from what the profile was found to hold.
    void Settle(const std::map<std::string, StoredValue>& found);

    const std::map<std::string, StoredValue>& Acknowledged() const { return _acknowledged; }
    // The writes announced but not acknowledged: none, one, or one transaction's.
    const PendingWrites& Pending() const { return _pending; }
    int64_t AcknowledgedCount() const { return _count; }
    // False once a line made no sense.
    bool Sound() const { return _sound; }

  private:
    void Line(std::string_view line);

    std::map<std::string, StoredValue> _acknowledged;
    PendingWrites _pending;
    bool _inGroup = false;
    std::string _partial;
    int64_t _count = 0;
    bool _sound = true;
};

}  // namespace killtrial
