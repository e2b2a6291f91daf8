#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/EventSink.h"
#include "services/http/DiskEventQueue.h"

namespace HalvaneSDK {

// Sends events in batches to an HTTP endpoint. Send commits the event to a queue on disk and
// returns; a worker thread posts the oldest events as {"events": [{"id", "name", "parameters",
// "timestamp"}, ...]} and removes them once the endpoint answers 2xx, so what was queued
// survives a kill or an offline run and goes out in order, and nothing is sent again after a
// successful reply. A refused or failed post waits, doubling from the first retry to the
// longest, and is tried again; a batch the endpoint refuses as wrong (a 4xx other than 408 and
// 429) is set aside in the file after a few tries, so it cannot hold back every later event.
// At most `mostQueued` events wait: past that the oldest go, and the next batch tells how many
// ("dropped").
class HttpBatchEventSink final : public EventSink {
  public:
    struct Options {
        std::string url;
        std::string key;  // sent as a bearer token when set
        float timeoutSeconds = 10;
        float firstRetrySeconds = 2;
        float longestRetrySeconds = 64;
        int batchSize = 50;
        int64_t mostQueued = 10000;
        int triesBeforeSetAside = 3;
    };

    static constexpr const char* QUEUE_FILE = "analytics_queue.sqlite";
    // How long closing waits for a post in flight to be answered.
    static constexpr float CLOSING_GRACE_SECONDS = 2;

    HttpBatchEventSink(const std::filesystem::path& queueFile, Options options);
    ~HttpBatchEventSink() override;

    void Send(const std::string& name, const EventParameters& parameters) override;

  private:
    void Run();
    void RunSending();
    // Posts one batch; false when the endpoint did not take it.
    bool PostOldest(DiskEventQueue& queue, bool& empty);

    // Judges the endpoint's answer to a batch ending at `lastId`; true once the batch is done
    // with (taken, or set aside).
    bool Answered(DiskEventQueue& queue, long status, int64_t lastId, size_t count,
                  int64_t dropped);

    // The worker's: taken by the endpoint (or set aside), even if not yet removed.
    int64_t _sentThrough = 0;
    int _refusals = 0;  // the worker's: times the oldest batch was refused as wrong
    // Waits until woken or `seconds` pass; false once the sink is closing.
    bool Sleep(float seconds, bool untilWoken);
    void Note(std::string line);
    void LogNotes();

    std::filesystem::path _queueFile;
    Options _options;
    DiskEventQueue _queue;  // the caller's thread
    bool _reportedPushFailure = false;

    std::mutex _mutex;
    std::condition_variable _wake;
    bool _pending = true;  // a start-up may find events of an earlier run
    std::atomic<bool> _closing = false;
    // Ends a post in flight; set only once a closing sink's grace has passed, since a post cut
    // off after the endpoint took it would be sent again by the next run.
    std::atomic<bool> _cancel = false;
    bool _finished = false;
    std::vector<std::string> _notes;  // worker lines, logged on the caller's thread
    std::thread _worker;
};

}  // namespace HalvaneSDK
