/*
 * Overfills the queue and checks which events survive, how many were dropped and that a single
 * warning was logged.
 */
#include "analytics/core/PendingEvents.h"

#include <gtest/gtest.h>

#include <string>

#include "analytics/events/data/InteractionRecords.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::Pondmetrics::Core {
namespace {

class PendingEventsTest : public Engine::Testing::EngineTest {
protected:
    // The number goes into both the button name and the session time, so a surviving event can be
    // recognised by either.
    static PendingEvent Click(int n) {
        return {Data::WrittenRecord(Data::ClickData("home", "b" + std::to_string(n))), 1, n, "", 0, {}, {}};
    }
};

TEST_F(PendingEventsTest, AtMostAThousandWaitAndTheOldestMakeRoomWithOneWarning) {
    PondmetricsLogs::SetLogLevel(PondmetricsLogs::LogLevel::Debug, true);
    PendingEvents pending;
    // 1003 pushes into 1000 places drop b0, b1 and b2, which leaves b3 at the front and b1002 at
    // the back. The three drops must still log one warning between them.
    for (int i = 0; i < 1003; ++i) pending.Push(Click(i));
    EXPECT_EQ(pending.Size(), PendingEvents::kCapacity);
    EXPECT_EQ(pending.Dropped(), 3u);
    int warnings = 0;
    for (const auto& entry : log.Entries()) warnings += entry.channel == Engine::LogChannel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains("1000 events already wait for the global fields and the user data"));
    const auto events = pending.TakeAll();
    EXPECT_TRUE(pending.Empty());
    ASSERT_EQ(events.size(), 1000u);
    EXPECT_EQ(events.front().record.ToJObject()["button_name"], "b3");
    EXPECT_EQ(events.front().sessionTime, 3);
    EXPECT_EQ(events.back().record.ToJObject()["button_name"], "b1002");
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Core
