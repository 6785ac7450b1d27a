#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(LogCaptureTest, RecordsLinesByChannelAndRestoresThePreviousSink) {
    std::vector<std::string> outer;
    Log::SetSink([&](LogChannel, std::string_view m) { outer.emplace_back(m); });
    {
        LogCapture capture;
        Log::Error("broken save");
        Log::Info("hello");
        EXPECT_TRUE(capture.Contains(LogChannel::Error, "broken"));
        EXPECT_FALSE(capture.Contains(LogChannel::Warning, "broken"));
        EXPECT_EQ(capture.Count(LogChannel::Normal), 1u);
    }
    Log::Info("after");
    Log::ResetSink();
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0], "after");
}

}  // namespace Engine
