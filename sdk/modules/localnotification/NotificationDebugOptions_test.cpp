#include "sdk/modules/localnotification/NotificationDebugOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ModuleType.h"
#include "sdk/modules/localnotification/NativeLocalNotificationPlatform.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

namespace {

using NotificationDebugOptionsTest = Engine::Testing::EngineTest;

TEST_F(NotificationDebugOptionsTest, TheFourRowsEditTheSettingsQuietHoursAndRefuseBadText) {
    NotificationDebugOptions::Register();
    NotificationDebugOptions::Register();
    std::vector<std::string> rows;
    for (const auto* row : Engine::DebugConsole::Rows())
        rows.push_back(row->Category() + "/" + row->Name() + "=" + row->Value());
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Notification/NotificationEndTime=0100", "Notification/NotificationStartTime=0800",
                        "Notification/NotificationAddTime=2", "Notification/MaxDelayedNotificationCount=3"}));

    const auto& period = Core::DaduzidozURE::Settings()->notificationPeriodTime;
    struct Case {
        const char* row;
        const char* text;
        bool taken;
    };
    for (const Case& c :
         {Case{"NotificationEndTime", "2200", true}, Case{"NotificationEndTime", "22:00", false},
          Case{"NotificationStartTime", "0700", true}, Case{"NotificationStartTime", "19", false},
          Case{"NotificationAddTime", "0.5", true}, Case{"NotificationAddTime", "-1", false},
          Case{"MaxDelayedNotificationCount", "5", true}, Case{"MaxDelayedNotificationCount", "-1", false},
          Case{"MaxDelayedNotificationCount", "many", false}}) {
        SCOPED_TRACE(std::string(c.row) + " <- " + c.text);
        log.Clear();
        EXPECT_EQ(Engine::DebugConsole::SetOptionValue(c.row, c.text), c.taken);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), c.taken ? 0u : 1u);
    }
    EXPECT_EQ(period.endHour, "2200");
    EXPECT_EQ(period.startHour, "0700");
    EXPECT_EQ(period.addMaxHours, 0.5f);
    EXPECT_EQ(period.maxQueueCount, 5);
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error,
                     "MaxDelayedNotificationCount takes a count from 0, not \"many\"; it stays \"5\"."));
}

TEST_F(NotificationDebugOptionsTest, TheRowsComeOnlyWithTheInstalledModule) {
    struct Case {
        const char* name;
        bool listed;
        bool toggle;
        size_t rows;
    };
    for (const Case& c : {Case{"installed", true, true, 4}, Case{"switched off", true, false, 0},
                          Case{"not listed", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        auto settings = std::make_shared<Core::Settings>();
        if (c.listed)
            settings->packageImportSettings.modules.push_back(
                {c.toggle,
                 Core::ModuleType::LocalNotification,
                 {NativeLocalNotificationPlatform::PackageBundle}});
        EXPECT_EQ(NotificationDebugOptions(settings).CreateRows().size(), c.rows);
    }
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
