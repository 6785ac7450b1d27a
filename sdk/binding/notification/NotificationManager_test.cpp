/*
 * Checks the permission side of the notification manager: when the popup is offered, and when the
 * device itself is asked. The first test sets the device status and the saved ask record, then
 * compares CanAskForPermission with the number of accepted signals a request produces. The second
 * switches the editor flag and the platform, and counts the requests that reach the fixture's
 * device.
 */
#include "sdk/binding/notification/NotificationManager.h"

#include <gtest/gtest.h>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/events/Subscription.h"
#include "engine/loop/Application.h"
#include "engine/platform/Platform.h"
#include "engine/time/DateTime.h"
#include "sdk/binding/notification/NotificationPermissionRequestSaveData.h"
#include "sdk/binding/notification/NotificationTestFixture.h"

namespace SDKBinding::Notification::Testing {
namespace {

using Vantor::Utils::Signals;

// Counts the accepted signals in place of opening the popup, so nothing here records an ask behind
// the test's back.
class PermissionAskTest : public NotificationTest {
protected:
    void SetUp() override {
        NotificationTest::SetUp();
        accepted =
            Signals::Get<::Common::NotificationPermissionRequestAccepted>().Subscribe([this] { ++offers; });
    }

    int offers = 0;
    // The listener captures this, so it must not outlive the fixture. Declared after offers, it is
    // destroyed before the counter it writes to.
    Engine::Subscription accepted;
};

TEST_F(PermissionAskTest, ThePopupIsOfferedWhenNotAuthorisedNeverAskedAndTheIntervalHasPassed) {
    struct Case {
        const char* name;
        PermissionStatus status;
        bool asked;
        double hoursSinceLastAsk;  // < 0: never asked
        bool canAsk;
    };
    // Each refused row fails for one reason: the already offered one, for instance, is 48 hours
    // old, so only its flag stands in the way. The last two rows lie on either side of the
    // interval, and the last also shows that Denied does not rule out an offer.
    const Case cases[] = {
        {"a fresh device", PermissionStatus::NotDetermined, false, -1, true},
        {"already authorised", PermissionStatus::Authorized, false, -1, false},
        {"already offered", PermissionStatus::NotDetermined, true, 48, false},
        {"23 h after the last ask", PermissionStatus::NotDetermined, false, 23, false},
        {"24 h after the last ask", PermissionStatus::Denied, false, 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device().status = c.status;
        NotificationPermissionRequestSaveData::SetNotificationPermissionRequestAsked(c.asked);
        // Local(5, 15, 30) stands for the present here, so it has to agree with the clock the
        // fixture sets. A negative number of hours becomes MinValue, not a time in the future.
        NotificationPermissionRequestSaveData::SetLastNotificationAskTime(
            c.hoursSinceLastAsk < 0 ? Engine::DateTime::MinValue
                                    : Local(5, 15, 30).AddHours(-c.hoursSinceLastAsk));
        EXPECT_EQ(NotificationManager::CanAskForPermission(), c.canAsk);
        // The counter is shared by all rows, so it starts again from zero for each.
        offers = 0;
        Signals::Get<::Common::NotificationPermissionRequest>().Dispatch();
        EXPECT_EQ(offers, c.canAsk ? 1 : 0);
    }
}

TEST_F(PermissionAskTest, ThePlayersAllowAsksTheDeviceOnAPhoneOnly) {
    Engine::Application::SetIsEditor(true);
    NotificationManager::ShowNativePopup();
    Step(2);
    EXPECT_EQ(Device().permissionRequests, 0);
    EXPECT_TRUE(log.Contains(
        Engine::LogChannel::Warning,
        "NotificationManager.ShowNativePopup() is not supported on this platform. - LinuxEditor"));

    Engine::Application::SetIsEditor(false);
    // Both conditions are needed: the editor flag is off and the platform is a phone.
    Engine::Platform::Device().platform = Engine::RuntimePlatform::IPhone;
    NotificationManager::ShowNativePopup();
    Step(2);
    EXPECT_EQ(Device().permissionRequests, 1);
    EXPECT_TRUE(NotificationManager::IsNotificationAuthorized());
    // Being authorised is enough to refuse another offer, whatever the ask record says.
    EXPECT_FALSE(NotificationManager::CanAskForPermission());
}

}  // namespace
}  // namespace SDKBinding::Notification::Testing
