/*
 * Exercises the remote configuration service, from typed readings and document parsing up to whole
 * fetch, activate and restart cycles. A test points the service at a JSON file in the data folder
 * or at a loopback HTTP server, starts a fetch and steps frames until the answer lands. Fetched
 * values show up in GetValue only after activation, so the order is source, fetch, activate, read.
 * Delays pass by stepping frames, while throttle and cache ages follow Clock, which is advanced
 * separately.
 */
#include "engine/services/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {

// All helpers work on the one service instance, so a source, latency or throttle set in a test
// stays in force for its later fetches.
class RemoteConfigServiceTest : public Testing::EngineTest {
protected:
    RemoteConfigService& service = RemoteConfigService::Instance();

    // The file name is fixed, so a second call replaces the document that an earlier returned path
    // names.
    std::string WriteSource(const std::string& text) {
        const auto path = DataDir() / "remote.json";
        EXPECT_TRUE(FileSystem::WriteAllText(path, text));
        return path.string();
    }

    // Fetches and steps until the answer is in; returns it.
    RemoteConfigTaskResult FetchNow() {
        std::optional<RemoteConfigTaskResult> result;
        // A cache age of zero keeps an earlier successful fetch from answering in place of the
        // source.
        service.FetchAsync(TimeSpan::Zero, [&](const RemoteConfigTaskResult& r) { result = r; });
        for (int i = 0; i < 600 && !result; ++i) {
            // An HTTP read runs on a worker thread in real time, which stepped frames do not wait
            // for; the short sleeps give it up to 600 times 2 ms. File sources skip the wait.
            if (service.Source().rfind("http", 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            StepFrame();
        }
        EXPECT_TRUE(result.has_value());
        // The fallback result is neither faulted nor cancelled and would pass for a success, so
        // the expectation above is what reports a missing answer.
        return result.value_or(RemoteConfigTaskResult{});
    }

    // Steps a single frame, and an answer that has not come by then reads as false, just like an
    // activation with nothing new.
    bool ActivateNow() {
        std::optional<bool> activated;
        service.ActivateAsync([&](const RemoteConfigTaskResult&, bool a) { activated = a; });
        StepFrame();
        return activated.value_or(false);
    }
};

}  // namespace

TEST(RemoteConfigValueTest, TypedReadingsFollowTheServiceRules) {
    const auto value = [](const char* text) { return RemoteConfigValue{text, RemoteConfigValueSource::Remote}; };
    for (const char* yes : {"1", "true", "TRUE", "t", "yes", "Y", "on"}) EXPECT_TRUE(value(yes).BooleanValue()) << yes;
    for (const char* no : {"", "0", "false", "F", "no", "n", "off"}) EXPECT_FALSE(value(no).BooleanValue()) << no;
    EXPECT_THROW(value("2").BooleanValue(), std::invalid_argument);

    EXPECT_EQ(value("42").LongValue(), 42);
    EXPECT_EQ(value("-3.7").LongValue(), -3);  // decimals are truncated, not refused
    EXPECT_EQ(value("").LongValue(), 0);
    // The largest 64-bit value has to come back exactly; a detour through double would round it up
    // to 2^63, which no longer fits.
    EXPECT_EQ(value("9223372036854775807").LongValue(), INT64_MAX);
    // A valid number that is too large and a text that is no number raise the same exception type.
    EXPECT_THROW(value("1e30").LongValue(), std::invalid_argument);
    EXPECT_THROW(value("ten").LongValue(), std::invalid_argument);

    EXPECT_DOUBLE_EQ(value("0.25").DoubleValue(), 0.25);
    // Only a point separates decimals, so the comma is refused whatever the machine's locale.
    EXPECT_THROW(value("1,5").DoubleValue(), std::invalid_argument);
}

TEST(RemoteConfigDocumentTest, ScalarsAndNestedJsonBecomeTexts) {
    const auto values =
        ParseRemoteConfigDocument(R"({"a":"text","b":45,"c":0.5,"d":true,"e":{"x":[1,2]},"f":null})");
    EXPECT_EQ(values.at("a"), "text");
    EXPECT_EQ(values.at("b"), "45");
    EXPECT_EQ(values.at("c"), "0.5");
    EXPECT_EQ(values.at("d"), "true");
    EXPECT_EQ(values.at("e"), R"({"x":[1,2]})");
    // A JSON null turns into the empty text, which the typed readings take as false or 0.
    EXPECT_EQ(values.at("f"), "");
    // Well-formed JSON is not enough: the top level must be an object, and an array raises the
    // same type as broken syntax.
    EXPECT_THROW(ParseRemoteConfigDocument("[1,2]"), std::invalid_argument);
    EXPECT_THROW(ParseRemoteConfigDocument("{oops"), std::invalid_argument);
}

TEST_F(RemoteConfigServiceTest, FetchedValuesArriveAfterTheLatencyAndActivationSurvivesARestart) {
    service.SetSource(WriteSource(R"({"Cooldown":"45"})"));
    service.SetLatency(0.5);
    bool defaultsSet = false;
    service.SetDefaultsAsync({{"Cooldown", "30"}, {"Name", "x"}}, [&] { defaultsSet = true; });
    StepFrame();
    ASSERT_TRUE(defaultsSet);
    EXPECT_EQ(service.GetValue("Cooldown").source, RemoteConfigValueSource::Default);

    bool done = false;
    service.FetchAsync(TimeSpan::Zero, [&](const RemoteConfigTaskResult& r) { done = !r.faulted && !r.cancelled; });
    // 0.4 s stays short of the 0.5 s latency; the next step brings the total to 0.6 s and past it.
    StepSeconds(0.4f);
    EXPECT_FALSE(done);
    StepSeconds(0.2f);
    ASSERT_TRUE(done);
    EXPECT_EQ(service.Info().lastFetchStatus, RemoteConfigFetchStatus::Success);
    EXPECT_EQ(service.GetValue("Cooldown").text, "30");  // fetched, not active yet
    EXPECT_TRUE(ActivateNow());
    EXPECT_FALSE(ActivateNow());  // nothing new the second time
    EXPECT_EQ(service.GetValue("Cooldown").text, "45");
    EXPECT_EQ(service.GetValue("Cooldown").source, RemoteConfigValueSource::Remote);
    EXPECT_EQ(service.GetValue("Missing").source, RemoteConfigValueSource::Static);

    // The temporary file of a write killed midway goes when the next run loads the values.
    const auto stale = Paths::PersistentDataPath() / "RemoteConfig" / ".Activated.json.tmp-1-0";
    ASSERT_TRUE(FileSystem::WriteAllText(stale, "{\"cut"));
    service.Reset();  // the next run of the process
    // This first read after the reset triggers the load, which also removes the stale file, so it
    // must come before the check below.
    EXPECT_EQ(service.GetValue("Cooldown").text, "45");
    EXPECT_FALSE(FileSystem::Exists(stale));
    // The fetch time comes back from the activation file; the equality relies on Clock standing
    // still while frames are stepped.
    EXPECT_EQ(service.Info().fetchTime, Clock::UtcNow());

    // A torn or hand-edited activation file is reported and the run starts from the defaults.
    const auto activatedPath = Paths::PersistentDataPath() / RemoteConfigService::kActivatedFile;
    // The first text is cut off mid-object, the second is complete JSON whose value is the number
    // 45 instead of a text.
    for (const char* stored :
         {"{\"values\":{\"Cooldown\":", R"({"values":{"Cooldown":45},"fetchTimeTicks":0})"}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(FileSystem::WriteAllText(activatedPath, stored));
        service.Reset();
        // Emptied on each pass, so that the second text cannot be satisfied by the error logged
        // for the first.
        log.Clear();
        // Static rather than Default, because the reset also dropped the defaults set at the
        // start.
        EXPECT_EQ(service.GetValue("Cooldown").source, RemoteConfigValueSource::Static);
        EXPECT_EQ(service.Info().fetchTime, DateTime::MinValue);
        EXPECT_TRUE(log.Contains(LogChannel::Error, "the activated values are unreadable"));
    }
}

TEST_F(RemoteConfigServiceTest, FailuresThrottlingAndBadDocumentsEndTheFetchAsFaulted) {
    service.SetSource(WriteSource("{not json"));
    RemoteConfigTaskResult bad = FetchNow();
    EXPECT_TRUE(bad.faulted);
    EXPECT_EQ(service.Info().lastFetchFailureReason, RemoteConfigFailureReason::Error);

    service.SetNextFetchOutcome(RemoteConfigFetchOutcome::Throttle);
    service.SetThrottleDuration(TimeSpan::FromMinutes(5));
    EXPECT_TRUE(FetchNow().faulted);
    EXPECT_EQ(service.Info().lastFetchFailureReason, RemoteConfigFailureReason::Throttled);
    EXPECT_EQ(service.Info().throttledEndTime, Clock::UtcNow() + TimeSpan::FromMinutes(5));
    // The source is good again, which leaves the running throttle as the only reason for the next
    // failure.
    service.SetSource(WriteSource(R"({"a":"1"})"));
    EXPECT_TRUE(FetchNow().faulted);  // still throttled
    Clock::Advance(TimeSpan::FromMinutes(6));
    EXPECT_FALSE(FetchNow().faulted);

    service.SetNextFetchOutcome(RemoteConfigFetchOutcome::Cancel);
    EXPECT_TRUE(FetchNow().cancelled);
    // Bad document, throttled answer, refusal while throttled, success and cancellation make five,
    // so a refused fetch counts as a request too.
    EXPECT_EQ(service.FetchRequestCount(), 5);

    // Within the minimum interval the last fetch is answered from the cache, even if the source broke.
    service.SetSource(WriteSource("{broken"));
    std::optional<RemoteConfigTaskResult> cached;
    // This overload uses the minimum interval, 12 hours by default, and the clock has not moved
    // since the success above; the cancelled fetch in between does not discard it.
    service.FetchAsync([&](const RemoteConfigTaskResult& r) { cached = r; });
    StepFrame();
    ASSERT_TRUE(cached.has_value());
    EXPECT_FALSE(cached->faulted);
}

TEST_F(RemoteConfigServiceTest, WithoutANetworkTheFetchFailsAtItsTimeOut) {
    // The document is valid, so only the missing network can fail the fetch, even though the
    // source is a local file.
    service.SetSource(WriteSource(R"({"a":"1"})"));
    Network::SetReachability(NetworkReachability::NotReachable);
    std::optional<RemoteConfigTaskResult> result;
    service.FetchAsync(TimeSpan::Zero, [&](const RemoteConfigTaskResult& r) { result = r; });
    // With the default time-out of 30 s this stops at 29 s, and the later 1.5 s step crosses the
    // limit.
    StepSeconds(static_cast<float>(service.FetchTimeoutMs()) / 1000.0f - 1.0f);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(service.IsFetchInFlight());
    StepSeconds(1.5f);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->faulted);
    EXPECT_EQ(service.Info().lastFetchStatus, RemoteConfigFetchStatus::Failure);
    EXPECT_TRUE(service.GetValue("a").StringValue().empty());
}

TEST_F(RemoteConfigServiceTest, ATunerDocumentIsReadOverHttp) {
    Testing::LoopbackHttpServer server;
    server.Routes().Get("/values", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"Speed":"2.5"})", "application/json");
    });
    server.Routes().Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/values"); });
    // 204,800 nested arrays would exhaust the stack of a parser that recurses per level; the fetch
    // must end with an ordinary error instead.
    server.Routes().Get("/deep", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"a\":" + std::string(200 * 1024, '[') + std::string(200 * 1024, ']') + "}", "application/json");
    });
    server.Start();

    service.SetSource(server.Url("/deep"));  // refused like any malformed answer, on the worker thread
    const RemoteConfigTaskResult deep = FetchNow();
    ASSERT_TRUE(deep.faulted);
    EXPECT_NE(deep.errors.front().find("not valid JSON"), std::string::npos);

    // The redirect has to be followed to reach the values, and the fault before it must not block
    // this fetch.
    service.SetSource(server.Url("/moved"));
    EXPECT_FALSE(FetchNow().faulted);
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(service.GetValue("Speed").text, "2.5");

    service.SetSource(server.Url("/missing"));
    const RemoteConfigTaskResult missing = FetchNow();
    // Stops the test here if the fetch did not fault, since front() on an empty error list is
    // undefined.
    ASSERT_TRUE(missing.faulted);
    EXPECT_NE(missing.errors.front().find("404"), std::string::npos);
}

}  // namespace Engine
