#include "app/LogCheck.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/ExceptionLog.h"

namespace Game {
namespace {

// Error lines and logged exceptions count; info and warning lines do not; every line still reaches
// the output, and the output is back once the check ends.
TEST(LogCheckTest, CountsErrorLinesAndExceptionsAndPassesEveryLineOn) {
    Engine::LogCapture output;
    {
        LogCheck check;
        Engine::Log::Info("info");
        Engine::Log::Warning("warning");
        EXPECT_TRUE(check.Passed());
        EXPECT_EQ(check.Line(), "Log check: 0 error lines, 0 exceptions");

        Engine::Log::Error("first");
        Engine::Log::Error("second");
        Engine::LogException(std::make_exception_ptr(std::runtime_error("thrown")));
        EXPECT_FALSE(check.Passed());
        EXPECT_EQ(check.Line(), "Log check: 2 error lines, 1 exceptions");
    }
    EXPECT_EQ(output.Entries().size(), 5u);
    EXPECT_TRUE(output.Contains(Engine::LogChannel::Exception, "thrown"));
    Engine::Log::Error("after");
    EXPECT_EQ(output.Count(Engine::LogChannel::Error), 3u);

    LogCheck onlyAnException;
    Engine::LogException(std::make_exception_ptr(42));
    EXPECT_EQ(onlyAnException.ErrorLines(), 0);
    EXPECT_FALSE(onlyAnException.Passed());
}

}  // namespace
}  // namespace Game
