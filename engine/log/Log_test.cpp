/*
 * Checks captures as a stack of sinks: the innermost living LogCapture takes the lines, and its
 * destructor hands writing back to the sink it replaced.
 */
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
    // The sink refers to the local outer, so it must go before the test returns.
    Log::ResetSink();
    // One line, not three: what the capture took was not passed on.
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0], "after");
}

TEST(LogCaptureTest, EachHelperWritesToItsOwnChannel) {
    struct Case {
        void (*write)(std::string_view);
        LogChannel channel;
        const char* name;
    };
    // The names are those of ToString, where Normal reads "Log".
    const Case cases[] = {{Log::Info, LogChannel::Normal, "Log"},
                          {Log::Warning, LogChannel::Warning, "Warning"},
                          {Log::Error, LogChannel::Error, "Error"},
                          {Log::Exception, LogChannel::Exception, "Exception"}};
    for (const Case& c : cases) {
        // A fresh capture per case, so each sees exactly one entry.
        LogCapture capture;
        c.write("line");
        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].channel, c.channel) << c.name;
        EXPECT_EQ(entries[0].message, "line");
        EXPECT_STREQ(ToString(c.channel), c.name);
    }
}

TEST(LogCaptureTest, AnInnerCaptureHandsBackToTheOuterOne) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("inner");
        EXPECT_TRUE(inner.Contains("inner"));
    }
    Log::Warning("outer");
    // inner is destroyed by now and kept its line to itself.
    EXPECT_FALSE(outer.Contains("inner"));
    EXPECT_TRUE(outer.Contains(LogChannel::Warning, "outer"));
    outer.Clear();
    EXPECT_TRUE(outer.Entries().empty());
}

}  // namespace Engine
