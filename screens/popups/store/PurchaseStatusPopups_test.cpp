/*
 * Opens the purchase status popups by screen name in a UI frame, presses their buttons through the
 * UI driver and checks what is shown and which signals go out. The fixture registers the templates
 * before it builds the frame, then subscribes recorders that append to one list, so a case can
 * compare order as well as content. Taking that list empties it, which lets a case check one step
 * at a time. Opening and pressing both step time past the fade, so the checks see a settled
 * screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "economy/signals/StoreSignals.h"
#include "engine/events/Subscription.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/store/PurchaseCompletePopupProps.h"
#include "screens/popups/store/PurchaseStatusPopupDump.h"
#include "screens/popups/store/PurchaseStatusPopupTemplates.h"
#include "sdk/core/SdkTestFixture.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"

namespace UI::Popups::Store {
namespace {

using Strings = std::vector<std::string>;
using Vantor::Utils::Signals;

// Seconds stepped after an open or a close, so that the fade is over before a case looks at the
// popup.
constexpr float kFadeEnd = 0.3f;

// The status popups in a frame built from settings that list them (the SDK is booted only where a
// case needs its connection watch); what they send lands in `sent`, in order.
class PurchaseStatusPopupsTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Vantor::UIFramework::UIFrameTemplate::Register();
        PurchaseStatusPopupTemplates::Register();
        PurchaseStatusPopupDump::Register();
        Vantor::UIFramework::UISettings::Values values;
        for (const char* name : {"WaitingForPurchasePopup", "StoreNeedGoldPopup", "StoreOutOfStockPopup",
                                 "StoreConnectionLostPopup", "PurchaseCompletedPopup",
                                 "PurchaseCancelledPopup", "ConnectionLostPopup"})
            values.screensToRegister.emplace_back(name);
        // The settings name the screens only by template, so the registrations above have to come
        // first.
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        // A null frame is a fatal failure in SetUp, so no test body runs with it.
        ASSERT_NE(frame, nullptr);
        Record(Signals::Get<::Common::EnqueueRunRewards>(), "run rewards");
        Record(Signals::Get<::Common::PurchaseCompletedPopupClosed>(), "completed popup closed");
        Record(Signals::Get<::Common::InternetConnected>(), "internet connected");
        StepFrame();
    }

    template <class TSignal>
    void Record(TSignal& signal, std::string what) {
        // The handler takes no arguments and adds only the label, so this suits signals whose
        // payload a case does not need to check.
        subscriptions.push_back(signal.Subscribe([this, what = std::move(what)] { sent.push_back(what); }));
    }

    void Open(const char* id, std::shared_ptr<Vantor::UIFramework::IWindowProperties> properties = nullptr) {
        // Without properties the one-argument overload is used, so no null pointer is handed to
        // the frame. A failed assertion leaves only this helper; the calling case goes on.
        ASSERT_TRUE(properties != nullptr ? frame->OpenWindow(id, std::move(properties))
                                          : frame->OpenWindow(id));
        StepSeconds(kFadeEnd);
    }
    // Presses the popup's continue button and lets its fade end.
    void Continue(const std::string& id) {
        // The button is a direct child of the popup's root, so the popup's name and the button's
        // name make up the whole path.
        const auto result = Engine::UI::UiDriver::Click(id + "/ContinueButton");
        ASSERT_TRUE(result) << result.error;
        StepFrames(3);
        StepSeconds(kFadeEnd);
    }
    bool IsOpen(const char* id) const { return frame->IsScreenOpened(id); }
    Strings TakeSent() { return std::exchange(sent, {}); }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    Strings sent;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(PurchaseStatusPopupsTest, TheWaitingPopupRunsItsEffectOnlyWhileOpenAndOffersNoWayOut) {
    Open("WaitingForPurchasePopup");
    EXPECT_NE(Engine::UI::UiDump::Dump().find("WaitingForPurchasePopup(fx shown)"), std::string::npos);
    EXPECT_FALSE(Engine::UI::UiDriver::Find("WaitingForPurchasePopup/ContinueButton"));
    EXPECT_FALSE(Engine::UI::UiDriver::Find("WaitingForPurchasePopup/CloseButton"));
    // With no button to press, the case closes the popup through the frame.
    frame->CloseWindow("WaitingForPurchasePopup", true);
    StepSeconds(kFadeEnd);
    EXPECT_FALSE(IsOpen("WaitingForPurchasePopup"));
    // The effect must still be found after the close; what is checked is its own active flag,
    // which the popup's close handler clears.
    EXPECT_FALSE(Engine::UI::UiDriver::Find("WaitingForPurchasePopup/Fx").object->ActiveSelf());
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PurchaseStatusPopupsTest, TheCompletedPopupStartsTheRewardRunAndRunsOnlyTheFollowUpItWasOpenedWith) {
    Open("PurchaseCompletedPopup",
         std::make_shared<PurchaseCompletePopupProps>([this] { sent.push_back("follow-up"); }));
    EXPECT_NE(Engine::UI::UiDump::Dump().find("PurchaseCompletedPopup(follow-up yes)"), std::string::npos);
    Continue("PurchaseCompletedPopup");
    // The follow-up writes to the same list as the signals, which shows that it runs last, after
    // the closed signal.
    EXPECT_EQ(TakeSent(), (Strings{"run rewards", "completed popup closed", "follow-up"}));
    EXPECT_FALSE(IsOpen("PurchaseCompletedPopup"));

    // Empty properties replace the earlier follow-up.
    Open("PurchaseCompletedPopup", std::make_shared<PurchaseCompletePopupProps>());
    Continue("PurchaseCompletedPopup");
    EXPECT_EQ(TakeSent(), (Strings{"run rewards", "completed popup closed"}));
    EXPECT_FALSE(IsOpen("PurchaseCompletedPopup"));
}

TEST_F(PurchaseStatusPopupsTest, TheNoticesContinueButtonOnlyClosesIt) {
    for (const char* id : {"PurchaseCancelledPopup", "StoreOutOfStockPopup", "StoreNeedGoldPopup",
                           "StoreConnectionLostPopup"}) {
        SCOPED_TRACE(id);
        Open(id);
        // The four popups share one dump form and differ in the id, as in
        // "StoreNotice(StoreNeedGoldPopup)".
        EXPECT_NE(Engine::UI::UiDump::Dump().find(std::string("StoreNotice(") + id + ")"), std::string::npos);
        Continue(id);
        EXPECT_FALSE(IsOpen(id));
        EXPECT_TRUE(TakeSent().empty());
    }
}

TEST_F(PurchaseStatusPopupsTest, ClosingTheConnectionLostPopupAnnouncesTheConnectionOnlyWhenOnline) {
    Boot();
    StepRealSeconds(0.1f);
    Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);
    // The connection watch gets 1.1 real seconds to notice the change before the popup opens.
    StepRealSeconds(1.1f);
    Open("ConnectionLostPopup");
    Continue("ConnectionLostPopup");
    EXPECT_FALSE(IsOpen("ConnectionLostPopup"));
    EXPECT_TRUE(TakeSent().empty()) << "still offline";

    Engine::Network::SetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    StepRealSeconds(1.1f);
    Open("ConnectionLostPopup");
    EXPECT_TRUE(TakeSent().empty()) << "announced on closing, not before";
    Continue("ConnectionLostPopup");
    EXPECT_EQ(TakeSent(), Strings{"internet connected"});
}

}  // namespace
}  // namespace UI::Popups::Store
