/*
 * Drives the permission popup through simulated button presses over a booted SDK and checks three
 * results: what is saved, which signals go out, and how often the device is asked. SetUp boots
 * first, then subscribes, then registers the templates and builds the frame. Open and Press each
 * let half a second of real time pass, so a test looks at the screen after the fade. Both kinds of
 * signal write to one list, which makes their relative order testable.
 */
#include "sdk/binding/notification/NotificationPermissionRequestPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/reflect/StaticClass.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/time/Clock.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "sdk/binding/notification/NotificationPermissionRequestPopupDump.h"
#include "sdk/binding/notification/NotificationPermissionRequestPopupTemplate.h"
#include "sdk/binding/notification/NotificationPermissionRequestSaveData.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/notification/NotificationManager.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/signals/MenuSignals.h"

namespace SDKBinding::Notification {
namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Strings = std::vector<std::string>;
using Vantor::Utils::Signals;

constexpr const char* kPopup = "NotificationPermissionRequestPopup";
constexpr float kFadeEnd = 0.5f;

// The popup in a frame over the booted SDK (its notification manager on the device's notification
// centre, whose dialog grants the permission). The clicks sent and the permission answers land in
// `sent`, in order.
class NotificationPermissionRequestPopupTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    // A failed assertion in here keeps the test body from running, so the tests can use the frame
    // without checking it again.
    void SetUp() override {
        SdkTest::SetUp();
        Engine::EnsureRegistered<NotificationPermissionRequestSaveData>();
        Boot();
        Step(5);
        ASSERT_NE(DaduzidozURE::Notification(), nullptr);
        // Needs the booted SDK, because the manager it listens to is null-checked just above,
        // after Boot and five frames.
        DaduzidozURE::Notification()->OnPermissionChanged.Add(this, "permission", [this](auto status) {
            sent.push_back("permission " + Engine::ToString(status));
        });
        // The subscription is kept in the fixture so that it lasts for the whole test and not just
        // for this statement.
        subscriptions.push_back(Signals::Get<::Common::ClickAnalyticsSignal>().Subscribe(
            [this](UI::ScreenId screen, UI::Buttons::CustomButtonType button) {
                sent.push_back("click " + Engine::ToString(screen) + " " + Engine::ToString(button));
            }));
        // The templates and the dump are registered before the frame is created, since the frame
        // is told only the popup's name and has to find the rest by it.
        Vantor::UIFramework::UIFrameTemplate::Register();
        NotificationPermissionRequestPopupTemplate::Register();
        NotificationPermissionRequestPopupDump::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister.emplace_back(kPopup);
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        Step();
    }

    // An assertion that fails in this helper leaves the helper only: the test is marked failed,
    // but its following lines still run.
    void Open() {
        ASSERT_TRUE(frame->OpenWindow(kPopup));
        StepRealSeconds(kFadeEnd);
    }
    // Presses the button and lets the popup's fade and the permission request end.
    void Press(const std::string& button) {
        // The driver finds a button by its path under the popup, for example
        // "NotificationPermissionRequestPopup/CloseButton".
        const auto result = Engine::UI::UiDriver::Click(std::string(kPopup) + "/" + button);
        ASSERT_TRUE(result) << result.error;
        Step(3);
        StepRealSeconds(kFadeEnd);
    }
    // Empties the list as it reads it, so each check sees only what came since the last one: the
    // deny click is gone when the allow press is checked.
    Strings TakeSent() { return std::exchange(sent, {}); }
    // Counts over the whole call log. Unlike TakeSent it resets nothing, so a later count includes
    // earlier presses.
    static int DeviceCalls(std::string_view name) {
        int count = 0;
        for (const auto& call : Engine::LocalNotificationService::Instance().CallLog().Calls())
            count += call.name == name ? 1 : 0;
        return count;
    }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    Strings sent;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(NotificationPermissionRequestPopupTest, OpeningRecordsTheAskEvenWhenClosedWithoutAChoice) {
    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(90));
    // Read before the popup opens, because the saved time must be that of the opening and not of
    // the end of the fade.
    const Engine::DateTime opened = Engine::Clock::Now();
    // Without this check the one after Open could pass on a flag that was already set.
    ASSERT_FALSE(NotificationPermissionRequestSaveData::NotificationPermissionRequestAsked());
    Open();
    EXPECT_TRUE(NotificationPermissionRequestSaveData::NotificationPermissionRequestAsked());
    EXPECT_EQ(NotificationPermissionRequestSaveData::LastNotificationAskTime(), opened);
    // Looks only for the beginning of the popup's dump entry, so what follows the flag may change
    // freely.
    EXPECT_NE(Engine::UI::UiDump::Dump().find("NotificationPermissionRequestPopup(asked yes"),
              std::string::npos);

    Press("CloseButton");
    EXPECT_FALSE(frame->IsScreenOpened(kPopup));
    EXPECT_TRUE(NotificationPermissionRequestSaveData::NotificationPermissionRequestAsked());
    EXPECT_EQ(TakeSent(), Strings{}) << "no dialog, no click";
    EXPECT_EQ(DeviceCalls("RequestPermission"), 0);
}

// The popup is opened twice through the frame directly, so the second opening works although the
// first has already recorded the ask.
TEST_F(NotificationPermissionRequestPopupTest, AllowAsksTheDeviceAndDenyNeverShowsItsDialog) {
    Open();
    Press("DenyButton");
    EXPECT_FALSE(frame->IsScreenOpened(kPopup));
    EXPECT_EQ(TakeSent(), Strings{"click NotificationPermissionRequestPopup NotificationDeny"});
    EXPECT_EQ(DeviceCalls("RequestPermission"), 0);

    Open();
    Press("AllowButton");
    EXPECT_FALSE(frame->IsScreenOpened(kPopup));
    // The device's dialog answers after the press: the click is reported first.
    EXPECT_EQ(TakeSent(), (Strings{"click NotificationPermissionRequestPopup NotificationAllow",
                                   "permission Authorized"}));
    // The total of both presses: the deny press added none, the allow press one.
    EXPECT_EQ(DeviceCalls("RequestPermission"), 1);
}

TEST_F(NotificationPermissionRequestPopupTest, TheDescriptionColoursItsHighlightedWordsInTheTemplatesColour) {
    // The popup is not opened here: its description can be found and read as soon as SetUp has
    // built the frame.
    const auto found = Engine::UI::UiDriver::Find(std::string(kPopup) + "/Description");
    ASSERT_TRUE(found) << found.error;
    const auto* params = found.object->GetComponent<Engine::UI::LocalizedLabel>();
    ASSERT_NE(params, nullptr);
    // The parameter comes back as a pointer, so its presence is asserted before it is
    // dereferenced.
    ASSERT_NE(params->Parameter("COLOR1_OPEN"), nullptr);
    EXPECT_EQ(*params->Parameter("COLOR1_OPEN"), "<color=#FFC733FF>");
    ASSERT_NE(params->Parameter("COLOR_CLOSE"), nullptr);
    EXPECT_EQ(*params->Parameter("COLOR_CLOSE"), "</color>");
    const std::string text = found.object->GetComponent<Engine::UI::TextLabel>()->Text();
    // Checks the finished text: both parameters must have been put in around the highlighted
    // words, not merely be present on the label.
    EXPECT_NE(text.find("<color=#FFC733FF>when your lives are full</color>"), std::string::npos) << text;
}

}  // namespace
}  // namespace SDKBinding::Notification
