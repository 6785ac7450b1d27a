#include "engine/time/TimeZoneProvider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace Engine {
namespace {

// Runs the system zone under a POSIX TZ rule (no zone database needed) and restores TZ afterwards.
class SystemTimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static void Use(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(SystemTimeZoneTest, OffsetsFollowTheZoneRulesIncludingSummerTime) {
    const SystemTimeZone zone;
    Use("XST-3");  // three hours east of UTC all year
    EXPECT_EQ(zone.OffsetAtUtc(DateTime(2024, 1, 10, 12, 0, 0).Ticks()), TimeSpan(3, 0, 0));
    EXPECT_EQ(zone.OffsetAtLocal(DateTime(2024, 1, 10, 12, 0, 0).Ticks()), TimeSpan(3, 0, 0));

    Use("EST5EDT,M3.2.0,M11.1.0");  // US Eastern: -5, summer -4 from the second Sunday of March
    EXPECT_EQ(zone.OffsetAtUtc(DateTime(2024, 1, 10, 12, 0, 0).Ticks()), TimeSpan(-5, 0, 0));
    EXPECT_EQ(zone.OffsetAtUtc(DateTime(2024, 7, 10, 12, 0, 0).Ticks()), TimeSpan(-4, 0, 0));
    EXPECT_EQ(zone.OffsetAtLocal(DateTime(2024, 7, 10, 8, 0, 0).Ticks()), TimeSpan(-4, 0, 0));
    // 2024-03-10 02:00 local the clocks jump to 03:00: 06:59 UTC is still winter, 07:00 summer.
    EXPECT_EQ(zone.OffsetAtUtc(DateTime(2024, 3, 10, 6, 59, 0).Ticks()), TimeSpan(-5, 0, 0));
    EXPECT_EQ(zone.OffsetAtUtc(DateTime(2024, 3, 10, 7, 0, 0).Ticks()), TimeSpan(-4, 0, 0));
    // Dates far from the Unix epoch still convert.
    EXPECT_EQ(zone.OffsetAtUtc(DateTime(1, 1, 2).Ticks()), TimeSpan(-5, 0, 0));
    EXPECT_EQ(zone.OffsetAtLocal(DateTime(9999, 7, 1).Ticks()), TimeSpan(-4, 0, 0));
}

}  // namespace
}  // namespace Engine
