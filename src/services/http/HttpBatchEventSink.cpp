/*
 * Send writes each event to disk on the caller's thread and raises _pending; a worker with its own
 * connection to the same file reads batches, posts them and clears them by the answer. Besides the
 * file, the threads share flags and notes, guarded by _mutex or atomic. The worker leaves its log
 * lines in _notes, and the next Send writes them out. Closing has two steps: _closing stops new
 * batches while a post may finish, then _cancel cuts off one that takes too long.
 */
#include "services/http/HttpBatchEventSink.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/json/JsonText.h"
#include "services/EventRecord.h"
#include "services/HV_Utils.h"
#include "services/http/HttpClient.h"

namespace HalvaneSDK {

HttpBatchEventSink::HttpBatchEventSink(const std::filesystem::path& queueFile, Options options)
    : _queueFile(queueFile), _options(std::move(options)), _queue(queueFile) {
    if (!_queue.IsOpen()) {
        HV_Utils::Log(fmt::format("analytics queue {} cannot be opened ({}): events are not sent",
                                  _queueFile.string(), _queue.Problem()),
                      engine::LogLevel::Error);
        return;
    }
    try {
        // Started in the body, when every member the worker uses has been initialised.
        _worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        HV_Utils::Log("no thread for sending analytics: events wait on disk for a later run",
                      engine::LogLevel::Warning);
    }
}

HttpBatchEventSink::~HttpBatchEventSink() {
    // No thread was started when the queue did not open or the thread could not be made, and
    // joining one that does not exist throws.
    if (!_worker.joinable()) return;
    {
        std::unique_lock lock(_mutex);
        // Set under the mutex, so a worker that has just tested its condition but is not yet
        // waiting cannot miss the wake-up.
        _closing = true;
        _wake.notify_all();
        const auto grace = std::chrono::duration<float>(CLOSING_GRACE_SECONDS);
        // The wait lets go of the mutex, which the worker needs to add notes and set _finished. It
        // ends as soon as the worker is done.
        _wake.wait_for(lock, grace, [this] { return _finished; });
    }
    _cancel = true;
    _worker.join();
}

void HttpBatchEventSink::Send(const std::string& name, const EventParameters& parameters) {
    LogNotes();
    // The push is committed before _pending is raised, so a woken worker finds the row.
    if (!_queue.Push(EventRecordText(EventRecord(name, parameters)), _options.mostQueued)) {
        if (!_reportedPushFailure)
            HV_Utils::Log(fmt::format("cannot queue analytics events in {} ({})",
                                      _queueFile.string(), _queue.Problem()),
                          engine::LogLevel::Error);
        _reportedPushFailure = true;
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _pending = true;
    }
    _wake.notify_all();
}

void HttpBatchEventSink::Run() {
    RunSending();
    std::lock_guard lock(_mutex);
    // Set after RunSending has returned, when the worker's own connection is already closed.
    _finished = true;
    _wake.notify_all();
}

void HttpBatchEventSink::RunSending() {
    // Opened here and not shared with Send, since a connection belongs to one thread.
    DiskEventQueue queue(_queueFile);
    float retry = _options.firstRetrySeconds;
    bool failing = false;
    while (!_closing) {
        bool empty = false;
        if (PostOldest(queue, empty)) {
            if (failing) Note("analytics endpoint reached again");
            failing = false;
            retry = _options.firstRetrySeconds;
            // Only an empty queue waits for a push; after a full or partial batch the next one is
            // read at once.
            if (empty && !Sleep(0, true)) return;
            continue;
        }
        // Only the first failure in a row is noted, so a long time offline does not fill the log.
        if (!failing) Note(fmt::format("analytics batch not taken; retrying in {} s", retry));
        failing = true;
        if (!Sleep(retry, false)) return;
        // With the default options the waits run 2, 4, 8, 16, 32, 64 and then stay at 64 seconds.
        retry = std::min(retry * 2, _options.longestRetrySeconds);
    }
}

bool HttpBatchEventSink::PostOldest(DiskEventQueue& queue, bool& empty) {
    {
        std::lock_guard lock(_mutex);
        // Lowered before the read: an event pushed after it raises the flag again and the next
        // Sleep returns at once. Lowering it after the read could lose that wake-up.
        _pending = false;
    }
    const std::vector<DiskEventQueue::Entry> entries =
        queue.Oldest(_options.batchSize, _sentThrough);
    if (entries.empty()) {
        empty = true;
        return queue.Problem().empty();
    }
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const DiskEventQueue::Entry& e : entries) {
        nlohmann::ordered_json record =
            engine::TryParseJson<nlohmann::ordered_json>(e.record).value_or(nullptr);
        // A record that does not parse to an object still goes out under its id with an empty
        // name, so it cannot block the batch.
        if (!record.is_object()) record = {{"name", ""}};
        nlohmann::ordered_json event = {{"id", e.id}};
        event.update(record);
        events.push_back(std::move(event));
    }
    HttpRequest request;
    request.method = "POST";
    request.url = _options.url;
    request.timeoutSeconds = _options.timeoutSeconds;
    request.cancel = &_cancel;
    request.headers = {"Content-Type: application/json"};
    if (!_options.key.empty()) request.headers.push_back("Authorization: Bearer " + _options.key);
    nlohmann::ordered_json batch = {{"events", std::move(events)}};
    const int64_t dropped = queue.Dropped();
    if (dropped > 0) batch["dropped"] = dropped;
    request.body = EventRecordText(batch);
    // Entries are in ascending order, so the last id covers the whole batch. The dropped count
    // goes along so that exactly the number sent is taken off.
    return Answered(queue, HttpSend(request).status, entries.back().id, entries.size(), dropped);
}

bool HttpBatchEventSink::Answered(DiskEventQueue& queue, long status, int64_t lastId, size_t count,
                                  int64_t dropped) {
    if (status >= 200 && status < 300) {
        // Never offered again in this run, and removed from the file for the runs after it.
        _sentThrough = lastId;
        _refusals = 0;
        if (!queue.RemoveThrough(_sentThrough) || (dropped > 0 && !queue.Told(dropped)))
            Note(fmt::format("analytics queue: {}", queue.Problem()));
        return true;
    }
    // A timeout (408) or a busy endpoint (429) may take the batch later; another 4xx says the
    // batch itself is wrong, and sending it again will not change the answer.
    const bool wrong = status >= 400 && status < 500 && status != 408 && status != 429;
    // No reply (0), 3xx and 5xx return here without touching the counter. With three tries, the
    // answers 400, 503, 400, 400 count 1, 1, 2, 3, and the last one sets the batch aside.
    if (!wrong || ++_refusals < _options.triesBeforeSetAside) return false;
    _refusals = 0;
    // Moved on even if the rows cannot be set aside, so this run does not read them again. The
    // dropped count is not taken off, since the endpoint did not accept it.
    _sentThrough = lastId;
    if (queue.SetAsideThrough(lastId))
        Note(
            fmt::format("analytics batch of {} events refused with status {} {} times; set aside "
                        "in {}",
                        count, status, _options.triesBeforeSetAside, _queueFile.string()));
    else
        Note(fmt::format("analytics queue: {}", queue.Problem()));
    return true;
}

bool HttpBatchEventSink::Sleep(float seconds, bool untilWoken) {
    std::unique_lock lock(_mutex);
    if (untilWoken) {
        _wake.wait(lock, [this] { return _closing || _pending; });
    } else {
        const auto wait = std::chrono::duration<float>(seconds);
        // This condition ignores _pending, so a push during a retry wait does not cut the wait
        // short.
        _wake.wait_for(lock, wait, [this] { return _closing.load(); });
    }
    return !_closing;
}

void HttpBatchEventSink::Note(std::string line) {
    std::lock_guard lock(_mutex);
    _notes.push_back(std::move(line));
}

void HttpBatchEventSink::LogNotes() {
    std::vector<std::string> notes;
    {
        std::lock_guard lock(_mutex);
        // Swapped out under the lock and logged after it, so logging never holds up the worker.
        notes.swap(_notes);
    }
    for (const std::string& line : notes) HV_Utils::Log(line, engine::LogLevel::Warning);
}

}  // namespace HalvaneSDK
