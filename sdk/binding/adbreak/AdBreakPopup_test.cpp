/*
 * Drives the popup through a real UI frame and checks the countdown texts, the input signals and
 * the interstitial request. SetUp registers the templates before the frame that uses them is made,
 * then subscribes the recorders. Each test calls Open first, because StepRecording compares
 * against the last entry of texts. A request is answered either inside its dispatch, with
 * answerAtOnce, or later through the stored copy.
 */
#include "sdk/binding/adbreak/AdBreakPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/gameplay/InputState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "sdk/binding/adbreak/AdBreakPopupTemplate.h"
#include "sdk/binding/adbreak/AdBreakRemoteConfig.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"

namespace GameSystem::AdBreakSystem {
namespace {

using InputSystem::InputState;
using SDKBinding::Ads::InterstitialAdOrigin;
using SDKBinding::Ads::InterstitialAdRequest;
using Vantor::Utils::Signals;

constexpr const char* kPopup = "AdBreakPopup";

// The popup in a frame that lists it, on eighth-of-a-second frames (exact times); the text is sampled every
// frame, input changes and interstitial requests are recorded, and a request is answered as the test says.
class AdBreakPopupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetFrameStep(0.125f);
        Vantor::UIFramework::UIFrameTemplate::Register();
        AdBreakPopupTemplate::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister = {Engine::TemplateRef(kPopup)};
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        subscriptions.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [this](InputState state) { inputs.push_back(state); }));
        subscriptions.push_back(Signals::Get<::Common::RequestPotentialInterstitialAd>().Subscribe(
            [this](const InterstitialAdRequest& request) {
                requests.push_back(request);
                // Sampled inside the dispatch, which shows that the 0 was written before the
                // request went out.
                requestedAfterText = Text();
                if (answerAtOnce) request.OnComplete();
            }));
        StepFrame();
    }

    void Open() {
        ASSERT_TRUE(frame->OpenWindow(kPopup));
        texts = {Text()};
    }
    // Runs the frames of `seconds`, keeping each new text of the countdown.
    void StepRecording(float seconds) {
        // A frame is 1/8 s, so 1.375 s gives 11 frames; the added 0.5 rounds to the nearest count
        // before the cast truncates.
        for (int i = 0; i < static_cast<int>(seconds * 8.0f + 0.5f); ++i) {
            StepFrame();
            if (texts.back() != Text()) texts.push_back(Text());
        }
    }
    // Needs a living frame: the window is dereferenced unchecked, so Text, Fill and StepRecording
    // can't be used once the frame is destroyed.
    AdBreakPopup& Popup() const { return dynamic_cast<AdBreakPopup&>(*frame->GetWindow(kPopup)); }
    std::string Text() const { return Popup().countDownText->Text(); }
    float Fill() const { return Popup().countDownCircle->FillAmount(); }
    bool IsOpen() const { return frame->IsScreenOpened(kPopup); }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    bool answerAtOnce = false;
    std::vector<InputState> inputs;
    std::vector<InterstitialAdRequest> requests;
    std::vector<std::string> texts;
    std::string requestedAfterText;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(AdBreakPopupTest, CountsDownThreeTwoOneThenZeroAndRequestsTheInterstitial) {
    Open();
    EXPECT_EQ(inputs, std::vector<InputState>{InputState::Paused});
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    StepRecording(1.5f);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2"}));
    // Half of the three seconds leaves 0.5; the tolerance covers one frame of drain, 0.125 / 3 or
    // about 0.042.
    EXPECT_NEAR(Fill(), 0.5f, 0.05f) << "drains over the whole countdown";
    // Stops at 2.875 s, one frame short of the end, so no request may exist yet; the next step
    // reaches 3.125 s, one frame past it.
    StepRecording(1.375f);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(requests.empty());
    StepRecording(0.25f);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "0"}));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requestedAfterText, "0");
    EXPECT_EQ(requests[0].AdOrigin, InterstitialAdOrigin::ad_break);
    EXPECT_EQ(requests[0].ScreenId, ::UI::ScreenId::AdBreakPopup);

    StepRecording(5.0f);  // the ad plays: the popup waits for it
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(inputs, std::vector<InputState>{InputState::Paused});
    // Answers in the ad's place: input resumes within this call, while the closing is given
    // another second of frames.
    requests[0].OnComplete();
    EXPECT_EQ(inputs, (std::vector<InputState>{InputState::Paused, InputState::Started}));
    StepRecording(1.0f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(AdBreakPopupTest, ARefusedAdClosesThePopupRightAfterZero) {
    // Set before Open, since On_UIOpen and CountDown read it from there on.
    AdBreakRemoteConfig::AdBreakCountDownTime = 2;
    answerAtOnce = true;
    Open();
    // Seventeen frames: sixteen for the two seconds and one to spare. The answer arrives inside
    // the request's dispatch, so Started is already recorded.
    StepRecording(2.125f);
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(inputs, (std::vector<InputState>{InputState::Paused, InputState::Started}));
    StepRecording(1.0f);  // the fade out
    EXPECT_FALSE(IsOpen());
}

TEST_F(AdBreakPopupTest, AnAnswerAfterTheFrameIsGoneTouchesNothing) {
    Open();
    StepRecording(3.125f);
    ASSERT_EQ(requests.size(), 1u);
    // Destroying the frame takes the popup with it, so the weak reference in the completion is
    // empty and OnInterFinished never runs: no Started follows the Paused.
    Engine::Destroy(frame->GetGameObject());
    StepFrame();
    requests[0].OnComplete();
    EXPECT_EQ(inputs, std::vector<InputState>{InputState::Paused});
}

}  // namespace
}  // namespace GameSystem::AdBreakSystem
