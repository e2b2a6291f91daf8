#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "local_http_server.h"
#include "platform/log/Log.h"
#include "services/http/HttpBatchEventSink.h"
#include "services/http/HttpClient.h"
#include "services/http/HttpRemoteConfig.h"
#include "services_fixture.h"

namespace {

using namespace std::chrono_literals;
using HalvaneSDK::HttpBatchEventSink;
using HalvaneSDK::HttpRemoteConfig;
using Clock = std::chrono::steady_clock;

// Waits for a fetch to answer, giving up after a few seconds.
std::optional<bool> AwaitFetch(HalvaneSDK::RemoteConfigService& remote) {
    const auto deadline = Clock::now() + 5s;
    while (Clock::now() < deadline) {
        if (std::optional<bool> result = remote.PollFetch()) return result;
        std::this_thread::sleep_for(5ms);
    }
    return std::nullopt;
}

TEST(HttpRemoteConfigTest, AnETagRoundTripReusesTheKeptCopy) {
    ServicesTempDir dir;
    std::mutex mutex;
    std::vector<std::string> askedWith;
    std::string version = "\"v1\"";
    nlohmann::json values = {{"stage_ta", true}, {"level_cap", 5}};
    LocalHttpServer server;
    server.Start([&](const LocalHttpServer::Request& request) {
        std::lock_guard lock(mutex);
        askedWith.push_back(request.Header("if-none-match"));
        if (request.Header("if-none-match") == version)
            return LocalHttpServer::Response{304, "", {}};
        return LocalHttpServer::Response{200, values.dump(), {{"ETag", version}}};
    });
    const auto cache = dir.Path() / HttpRemoteConfig::CACHE_FILE;

    {
        HttpRemoteConfig remote(server.Url("/config.json"), cache, 2);
        remote.StartFetch();
        EXPECT_EQ(AwaitFetch(remote), true);
        EXPECT_TRUE(remote.GetBool("stage_ta"));
    }
    {
        HttpRemoteConfig restarted(server.Url("/config.json"), cache, 2);
        restarted.StartFetch();
        EXPECT_EQ(AwaitFetch(restarted), true) << "a 304 is a good fetch of the kept copy";
        EXPECT_TRUE(restarted.GetBool("stage_ta"));
        EXPECT_EQ(restarted.GetDouble("level_cap"), 5);

        {
            std::lock_guard lock(mutex);
            version = "\"v2\"";
            values = {{"stage_ta", false}};
        }
        restarted.StartFetch();
        EXPECT_EQ(AwaitFetch(restarted), true);
        EXPECT_FALSE(restarted.GetBool("stage_ta")) << "a new version replaces the copy";
        EXPECT_EQ(restarted.GetDouble("level_cap"), 0);
    }
    std::lock_guard lock(mutex);
    EXPECT_EQ(askedWith, (std::vector<std::string>{"", "\"v1\"", "\"v1\""}));
    const auto kept = nlohmann::json::parse(std::ifstream(cache));
    EXPECT_EQ(kept["etag"], "\"v2\"");
}

TEST(HttpRemoteConfigTest, AFetchThatTimesOutFailsAndKeepsTheLastGoodCopy) {
    ServicesTempDir dir;
    const auto cache = dir.Path() / HttpRemoteConfig::CACHE_FILE;
    std::ofstream(cache) << R"({"etag": "\"v1\"", "values": {"stage_ta": true}})";
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    LocalHttpServer server;
    server.Start([&](const LocalHttpServer::Request&) {
        std::unique_lock lock(mutex);
        released.wait_for(lock, 5s, [&] { return release; });
        return LocalHttpServer::Response{200, R"({"stage_ta": false})", {}};
    });

    HttpRemoteConfig remote(server.Url("/config.json"), cache, 0.2f);
    EXPECT_TRUE(remote.GetBool("stage_ta")) << "the last good copy is active before any fetch";
    const auto start = Clock::now();
    remote.StartFetch();
    EXPECT_EQ(remote.PollFetch(), std::nullopt) << "the fetch runs off the caller's thread";
    engine::LogCapture log;
    EXPECT_EQ(AwaitFetch(remote), false);
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_TRUE(log.Contains("remote config fetch failed"));
    EXPECT_TRUE(remote.GetBool("stage_ta"));
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
}

// A reply or a kept copy nested 100,000 deep is 200 KB, well under the size cap; copying it
// once overflowed the fetch thread's stack at every start.
TEST(HttpRemoteConfigTest, RepliesAndKeptCopiesNestedWithoutEndAreRefused) {
    ServicesTempDir dir;
    const std::string deep =
        R"({"stage_ta":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    LocalHttpServer server;
    server.Start([&](const LocalHttpServer::Request&) {
        return LocalHttpServer::Response{200, deep, {}};
    });
    const auto cache = dir.Path() / HttpRemoteConfig::CACHE_FILE;
    std::ofstream(cache) << R"({"etag": "\"v1\"", "values": )" << deep << "}";
    engine::LogCapture log;
    HttpRemoteConfig remote(server.Url("/config.json"), cache, 2);
    EXPECT_TRUE(log.Contains("is damaged")) << "the kept copy";
    remote.StartFetch();
    EXPECT_EQ(AwaitFetch(remote), false);
    EXPECT_TRUE(log.Contains("remote config reply nests deeper than 64 levels"));
    EXPECT_FALSE(remote.GetBool("stage_ta"));
}

TEST(ServiceUrlTest, OnlyHttpsOrThisMachineAsTheUrlParsesIsAllowed) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/ev", true},
        {"HTTPS://example.com/ev", true},
        {"http://127.0.0.1:18702/ev", true},
        {"http://localhost/ev", true},
        {"http://[::1]:80/ev", true},
        {"http://example.com/ev", false},
        // The text starts like this machine; the request goes to another host in clear.
        {"http://127.0.0.1:1@127.0.0.2:18702/ev", false},
        {"http://localhost:x@example.com/ev", false},
        {"http://127.0.0.1.example.com/ev", false},
        {"http://localhost.example.com/ev", false},
        // Credentials in the URL would be sent along, or logged with it.
        {"https://user:secret@example.com/ev", false},
        {"https://user@example.com/ev", false},
        {"https://", false},
        {"ftp://example.com/ev", false},
        {"example.com/ev", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(HalvaneSDK::IsAllowedServiceUrl(url), allowed) << url;
}

TEST(HttpRemoteConfigTest, PlainHttpToAnotherHostIsRefused) {
    ServicesTempDir dir;
    HttpRemoteConfig remote("http://example.invalid/config.json",
                            dir.Path() / HttpRemoteConfig::CACHE_FILE, 1);
    remote.StartFetch();
    engine::LogCapture log;
    EXPECT_EQ(AwaitFetch(remote), false);
    EXPECT_TRUE(log.Contains("only https"));
}

// An endpoint that keeps every event it accepted, in arrival order.
class EventEndpoint {
  public:
    // Requests after the first `refusals` are answered 200; those are answered `refusal`.
    explicit EventEndpoint(int refusals = 0, int refusal = 500)
        : _refusals(refusals), _refusal(refusal) {}

    LocalHttpServer::Response Take(const LocalHttpServer::Request& request) {
        std::lock_guard lock(_mutex);
        ++_requests;
        if (_refusals > 0) {
            --_refusals;
            return {_refusal, "no", {}};
        }
        const nlohmann::json batch = nlohmann::json::parse(request.body);
        _dropped += batch.value("dropped", 0);
        for (const auto& event : batch["events"]) {
            _names.push_back(event["name"]);
            _ids.push_back(event["id"]);
        }
        _authorization = request.Header("authorization");
        _arrived.notify_all();
        return {200, "{}", {}};
    }
    bool AwaitCount(size_t count) {
        std::unique_lock lock(_mutex);
        return _arrived.wait_for(lock, 10s, [&] { return _names.size() >= count; });
    }
    std::vector<std::string> Names() {
        std::lock_guard lock(_mutex);
        return _names;
    }
    std::vector<int64_t> Ids() {
        std::lock_guard lock(_mutex);
        return _ids;
    }
    int Requests() {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    int Dropped() {
        std::lock_guard lock(_mutex);
        return _dropped;
    }
    std::string Authorization() {
        std::lock_guard lock(_mutex);
        return _authorization;
    }

  private:
    std::mutex _mutex;
    std::condition_variable _arrived;
    int _refusals;
    int _refusal;
    int _requests = 0;
    int _dropped = 0;
    std::vector<std::string> _names;
    std::vector<int64_t> _ids;
    std::string _authorization;
};

HttpBatchEventSink::Options QuickRetries(const std::string& url) {
    HttpBatchEventSink::Options options;
    options.url = url;
    options.timeoutSeconds = 2;
    options.firstRetrySeconds = 0.05f;
    options.longestRetrySeconds = 0.2f;
    return options;
}

using Names = std::vector<std::string>;

TEST(HttpBatchEventSinkTest, ABatchRefusedWith500IsSentAgainAndArrivesOnce) {
    ServicesTempDir dir;
    EventEndpoint endpoint(1);
    LocalHttpServer server;
    server.Start([&](const LocalHttpServer::Request& r) { return endpoint.Take(r); });
    {
        auto options = QuickRetries(server.Url("/events"));
        options.key = "k-123";
        HttpBatchEventSink sink(dir.Path() / HttpBatchEventSink::QUEUE_FILE, options);
        sink.Send("start_level_1", {});
        sink.Send("win_level_1", {});
        sink.Send("ad_impression", {{"value", 0.0}});
        ASSERT_TRUE(endpoint.AwaitCount(3));
    }
    EXPECT_EQ(endpoint.Names(), (Names{"start_level_1", "win_level_1", "ad_impression"}));
    EXPECT_GE(endpoint.Requests(), 2);
    EXPECT_EQ(endpoint.Authorization(), "Bearer k-123");

    // A restart finds nothing left to send.
    HttpBatchEventSink restarted(dir.Path() / HttpBatchEventSink::QUEUE_FILE,
                                 QuickRetries(server.Url("/events")));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(endpoint.Names().size(), 3u);
}

// Four refusals of the first batch: a batch refused as wrong is set aside after three, the
// rest may be taken later and are sent again.
TEST(HttpBatchEventSinkTest, ABatchRefusedAsWrongIsSetAsideAndLaterEventsGoOut) {
    const std::pair<int, Names> cases[] = {{400, {"second"}},
                                           {422, {"second"}},
                                           {408, {"first", "second"}},
                                           {429, {"first", "second"}},
                                           {503, {"first", "second"}}};
    for (const auto& [refusal, arrived] : cases) {
        ServicesTempDir dir;
        EventEndpoint endpoint(4, refusal);
        LocalHttpServer server;
        server.Start([&](const LocalHttpServer::Request& r) { return endpoint.Take(r); });
        engine::LogCapture log;
        auto options = QuickRetries(server.Url("/events"));
        HttpBatchEventSink sink(dir.Path() / HttpBatchEventSink::QUEUE_FILE, options);
        sink.Send("first", {});
        const auto deadline = Clock::now() + 10s;
        while (endpoint.Requests() < 3 && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
        sink.Send("second", {});
        ASSERT_TRUE(endpoint.AwaitCount(arrived.size())) << refusal;
        EXPECT_EQ(endpoint.Names(), arrived) << refusal;
        sink.Send("third", {});  // logs the worker's lines
        EXPECT_EQ(log.Contains("set aside"), arrived.size() == 1) << refusal;
    }
}

TEST(HttpBatchEventSinkTest, PastTheCapTheOldestGoAndTheNextBatchCountsThem) {
    ServicesTempDir dir;
    const auto queue = dir.Path() / HttpBatchEventSink::QUEUE_FILE;
    EventEndpoint down(1000, 503);
    LocalHttpServer server;
    server.Start([&](const LocalHttpServer::Request& r) { return down.Take(r); });
    auto options = QuickRetries(server.Url("/events"));
    options.mostQueued = 3;
    {
        HttpBatchEventSink sink(queue, options);
        for (const char* name : {"a", "b", "c", "d", "e"}) sink.Send(name, {});
    }
    EventEndpoint up;
    LocalHttpServer later;
    later.Start([&](const LocalHttpServer::Request& r) { return up.Take(r); });
    options.url = later.Url("/events");
    {
        HttpBatchEventSink sink(queue, options);
        ASSERT_TRUE(up.AwaitCount(3));
    }
    {
        HttpBatchEventSink sink(queue, options);
        sink.Send("f", {});
        ASSERT_TRUE(up.AwaitCount(4));
    }
    EXPECT_EQ(up.Names(), (Names{"c", "d", "e", "f"}));
    EXPECT_EQ(up.Dropped(), 2) << "told once, in the first batch after the drop";
}

TEST(HttpBatchEventSinkTest, EventsQueuedBeforeAKillArriveOnceAfterTheRestart) {
    ServicesTempDir dir;
    const auto queue = dir.Path() / HttpBatchEventSink::QUEUE_FILE;
    LocalHttpServer server;
    const std::string url = server.Url("/events");

    int queued[2];
    ASSERT_EQ(pipe(queued), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(30);  // never outlives a parent that failed to kill it
        HttpBatchEventSink sink(queue, QuickRetries(url));
        for (const char* name : {"Loading_Success", "start_level_1", "win_level_1"})
            sink.Send(name, {});
        const char done = 1;
        (void)!write(queued[1], &done, 1);
        for (;;) pause();
    }
    close(queued[1]);

    // The killed process's post is held unanswered, so it dies with its batch in flight.
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false, killed = false;
    EventEndpoint endpoint;
    server.Start([&](const LocalHttpServer::Request& r) {
        std::unique_lock lock(mutex);
        if (!killed) {
            held = true;
            changed.notify_all();
            changed.wait_for(lock, 10s, [&] { return killed; });
            return LocalHttpServer::Response{503, "", {}};
        }
        lock.unlock();
        return endpoint.Take(r);
    });
    char done = 0;
    const bool childQueued = read(queued[0], &done, 1) == 1;
    close(queued[0]);
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(childQueued && changed.wait_for(lock, 10s, [&] { return held; }));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    {
        std::lock_guard lock(mutex);
        killed = true;
    }
    changed.notify_all();

    {
        HttpBatchEventSink restarted(queue, QuickRetries(url));
        ASSERT_TRUE(endpoint.AwaitCount(3));
        restarted.Send("start_level_2", {});
        ASSERT_TRUE(endpoint.AwaitCount(4));
    }
    EXPECT_EQ(endpoint.Names(),
              (Names{"Loading_Success", "start_level_1", "win_level_1", "start_level_2"}));
    const std::vector<int64_t> ids = endpoint.Ids();
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()) &&
                std::adjacent_find(ids.begin(), ids.end()) == ids.end());
}

}  // namespace
