// The notification manager inside the started SDK: its saved switch outlives the run.

#include <gtest/gtest.h>

#include "engine/services/LocalNotificationService.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/notification/NotificationManager.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

namespace {

class NotificationManagerInSdkTest : public Testing::SdkTest {
protected:
    // Booted and stepped until the manager, which starts with the consent result, is initialised.
    NotificationManager& BootUntilInitialized() {
        Boot();
        for (int i = 0; i < 60 && !DaduzidozURE::Notification()->IsInitialized(); ++i) Step();
        EXPECT_TRUE(DaduzidozURE::Notification()->IsInitialized());
        return *DaduzidozURE::Notification();
    }
};

TEST_F(NotificationManagerInSdkTest, TheSwitchIsKeptForTheNextRun) {
    // The device has granted notifications (it keeps that across runs).
    Engine::LocalNotificationService::Instance().SetPermission(Engine::LocalNotificationPermission::Allowed);
    auto& notifications = BootUntilInitialized();
    EXPECT_TRUE(notifications.IsEnabled());
    EXPECT_TRUE(notifications.RemotePlatform().IsAuthorized);
    notifications.SetIsEnabled(false);
    Step(2);

    Restart();
    BootUntilInitialized();
    EXPECT_FALSE(DaduzidozURE::Notification()->IsEnabled());
    // Off: the push platform starts switched off and is not authorised, though the device grants.
    EXPECT_FALSE(DaduzidozURE::Notification()->RemotePlatform().IsAuthorized);
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
