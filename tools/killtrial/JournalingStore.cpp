/*
 * Passes reads straight to the wrapped store and brackets writes with journal lines on a
 * descriptor. A setter sends its W line, writes, then sends A; inside a transaction the single A
 * comes from the outermost commit instead. The order matters: a kill between the two lines leaves
 * the write pending for the reader, which then accepts the old value or the new.
 */
#include "JournalingStore.h"

#include <unistd.h>

#include "WriteJournal.h"
#include "platform/math/Hash.h"

namespace killtrial {

JournalingStore::JournalingStore(std::unique_ptr<engine::KeyValueStore> store, int fd)
    : _store(std::move(store)), _fd(fd) {}

int32_t JournalingStore::GetInt(std::string_view key, int32_t defaultValue) {
    return _store->GetInt(key, defaultValue);
}

void JournalingStore::SetInt(std::string_view key, int32_t value) {
    Send(WriteLine(key, {true, value}));
    _store->SetInt(key, value);
    Acknowledge();
}

std::string JournalingStore::GetString(std::string_view key, std::string_view defaultValue) {
    return _store->GetString(key, defaultValue);
}

void JournalingStore::SetString(std::string_view key, std::string_view value) {
    // Only the hash travels, so the line stays short and spaces or newlines in the text cannot
    // break its format.
    Send(WriteLine(key, {false, static_cast<int64_t>(engine::Hash64(value))}));
    _store->SetString(key, value);
    Acknowledge();
}

bool JournalingStore::HasKey(std::string_view key) {
    return _store->HasKey(key);
}

void JournalingStore::BeginTransaction() {
    if (_depth++ > 0) return;
    Send(kGroupLine);
    _transaction.emplace(*_store);
}

void JournalingStore::CommitTransaction() {
    if (--_depth > 0) return;
    // Ending the wrapped store's transaction has to come before the A line, which reports the
    // commit as done.
    _transaction.reset();
    Send(kAckLine);
}

void JournalingStore::Acknowledge() const {
    if (_depth == 0) Send(kAckLine);
}

// One write per line, shorter than the pipe's atomic size: the reader never sees half a line.
void JournalingStore::Send(std::string_view line) const {
    if (write(_fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
}

}  // namespace killtrial
