#include "JournalingStore.h"

#include <unistd.h>

#include "WriteJournal.h"

namespace killtrial {

JournalingStore::JournalingStore(std::unique_ptr<engine::KeyValueStore> store, int fd)
    : _store(std::move(store)), _fd(fd) {}

int32_t JournalingStore::GetInt(std::string_view key, int32_t defaultValue) {
    return _store->GetInt(key, defaultValue);
}

void JournalingStore::SetInt(std::string_view key, int32_t value) {
    Send(WriteLine(key, {true, value}));
    _store->SetInt(key, value);
    Send(kAckLine);
}

std::string JournalingStore::GetString(std::string_view key, std::string_view defaultValue) {
    return _store->GetString(key, defaultValue);
}

void JournalingStore::SetString(std::string_view key, std::string_view value) {
    Send(WriteLine(key, {false, static_cast<int64_t>(TextHash(value))}));
    _store->SetString(key, value);
    Send(kAckLine);
}

bool JournalingStore::HasKey(std::string_view key) {
    return _store->HasKey(key);
}

// One write per line, shorter than the pipe's atomic size: the reader never sees half a line.
void JournalingStore::Send(std::string_view line) const {
    if (write(_fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
}

}  // namespace killtrial
