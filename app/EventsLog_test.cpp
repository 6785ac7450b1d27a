/*
 * Checks the lines EventsLog writes for service calls and client events, and the cached mark
 * during a replay. The first test raises the client's event signal by hand and compares whole
 * lines; the second boots the SDK so that an analytics manager exists, then invokes its replay
 * signal itself. Both compare complete lists taken from the captured log, so the order and number
 * of lines matter as well as their text.
 */
#include "app/EventsLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/core/Pondmetrics.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/analytics/AnalyticsManager.h"

namespace Game {
namespace {

using Engine::ServiceCall;

// The log's lines, without their prefix and frame.
std::vector<std::string> EventsLines(const Engine::LogCapture& log) {
    std::vector<std::string> lines;
    // The prefix has 8 characters and "frame " 6, so the search starts at index 14, on the frame
    // number, and the text after the next space is kept: "Events: frame 12 CloudAnalytics ..."
    // gives "CloudAnalytics ...".
    for (const auto& entry : log.Entries())
        if (entry.message.starts_with(EventsLog::kPrefix))
            lines.push_back(entry.message.substr(entry.message.find(' ', EventsLog::kPrefix.size() + 6) + 1));
    return lines;
}

class EventsLogTest : public Engine::Testing::EngineTest {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries())
            if (entry.message.starts_with(EventsLog::kPrefix)) lines.push_back(entry.message);
        return lines;
    }
};

class EventsLogSdkTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {};

TEST_F(EventsLogTest, EachServiceCallAndEachCachedClientEventIsALineWithItsFrameWhileTheLogLives) {
    Engine::ServiceCallLog cloud("CloudAnalytics");
    {
        // The inner block ends this object's life before the late calls below, while the call log
        // lives on.
        EventsLog events;
        StepFrames(2);
        // Read after the steps: no frame passes between here and the records, so one number fits
        // every expected line.
        const int frame = Engine::Time::FrameCount();
        // An argument with an empty name prints as its value alone; the `false` of the next call
        // prints as "[not collected]".
        cloud.Record(ServiceCall("LogEvent", {{"", std::string("FirstSession")}, {"level", int64_t{3}}}));
        cloud.Record(ServiceCall("SetUserProperty", {{"segment", std::string("lapsed")}}, false));
        Kelmwick::Pondmetrics::Core::Pondmetrics::OnEventCached.Invoke(Engine::Json{
            {"event_name", "click"}, {"event_uuid", "0a1b"}, {"event_data", Engine::Json::object()}});
        Kelmwick::Pondmetrics::Core::Pondmetrics::OnEventCached.Invoke(Engine::Json{
            {"event_name", "log"}, {"event_uuid", "2c3d"}, {"event_data", {{"log_type", "remote_fetch"}}}});
        const std::vector<std::string> expected{
            "Events: frame " + std::to_string(frame) + " CloudAnalytics LogEvent(\"FirstSession\", level=3)",
            "Events: frame " + std::to_string(frame) +
                " CloudAnalytics SetUserProperty(segment=\"lapsed\") [not collected]",
            "Events: frame " + std::to_string(frame) + " Pondmetrics click(event_uuid=\"0a1b\")",
            "Events: frame " + std::to_string(frame) +
                " Pondmetrics log(log_type=\"remote_fetch\", event_uuid=\"2c3d\")",
        };
        EXPECT_EQ(Lines(), expected);
    }
    log.Clear();
    cloud.Record(ServiceCall("LogEvent", {{"", std::string("late")}}));
    Kelmwick::Pondmetrics::Core::Pondmetrics::OnEventCached.Invoke(Engine::Json{{"event_name", "click"}});
    EXPECT_TRUE(Lines().empty()) << "gone with the log";
    // The call log goes on counting without an observer: two calls in the block and one after it.
    EXPECT_EQ(cloud.Count(), 3u);
}

// Only the platform whose replay the manager reports as running gets the mark, and only until its end.
TEST_F(EventsLogSdkTest, ACallIsMarkedCachedWhileTheManagerReplaysThatPlatformsCalls) {
    using Kelmwick::DaduzidozURE::Core::Analytics::AnalyticPlatform;
    // Made before Boot so that it hears the managers being created and follows the new manager's
    // replay signal.
    const EventsLog events;
    Boot();
    Step();
    auto* analytics = Kelmwick::DaduzidozURE::Core::DaduzidozURE::Analytics();
    ASSERT_NE(analytics, nullptr);
    // Lines from the boot would otherwise be part of the comparison.
    log.Clear();
    Engine::ServiceCallLog cloud("CloudAnalytics");
    Engine::ServiceCallLog social("SocialNetwork");
    analytics->OnCacheReplay.Invoke(AnalyticPlatform::CloudAnalytics, true);
    cloud.Record(ServiceCall("LogEvent", {{"", std::string("replayed")}}));
    social.Record(ServiceCall("LogAppEvent", {{"", std::string("live")}}));
    analytics->OnCacheReplay.Invoke(AnalyticPlatform::CloudAnalytics, false);
    cloud.Record(ServiceCall("LogEvent", {{"", std::string("FirstSession")}}));
    const std::vector<std::string> expected{
        "CloudAnalytics LogEvent(\"replayed\") (cached)",
        "SocialNetwork LogAppEvent(\"live\")",
        "CloudAnalytics LogEvent(\"FirstSession\")",
    };
    EXPECT_EQ(EventsLines(log), expected);
}

}  // namespace
}  // namespace Game
