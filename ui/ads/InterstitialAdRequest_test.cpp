/*
 * Checks the order and content of an interstitial request's completion. The fixture's listener and
 * the test's own callback write into one call list, so a single comparison shows which steps ran
 * and in which order.
 */
#include "ui/ads/InterstitialAdRequest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/testing/EngineTest.h"
#include "ui/ads/AdRequestSignals.h"

namespace {

using SDKBinding::Ads::InterstitialAdOrigin;
using SDKBinding::Ads::InterstitialAdRequest;
using Vantor::Utils::Signals;

class InterstitialAdRequestTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Signals::Get<Common::InterstitialAdCompleted>().AddListener([this](InterstitialAdRequest request) {
            calls.push_back("completed");
            announced = request;
        });
    }

    std::vector<std::string> calls;
    // Empty until the signal arrives; the request has no default constructor to stand for that
    // state.
    std::optional<InterstitialAdRequest> announced;
};

TEST_F(InterstitialAdRequestTest, CompletionRunsTheCallersCallbackThenAnnouncesTheRequestAsGiven) {
    InterstitialAdRequest request(InterstitialAdOrigin::finish_win_to_home, UI::ScreenId::LevelSuccessPopup,
                                  [this] { calls.push_back("caller"); });
    // Constructing a request only stores the chain; nothing runs before OnComplete is called.
    EXPECT_TRUE(calls.empty());

    request.OnComplete();
    EXPECT_EQ(calls, (std::vector<std::string>{"caller", "completed"}));
    ASSERT_TRUE(announced.has_value());
    EXPECT_EQ(announced->AdOrigin, InterstitialAdOrigin::finish_win_to_home);
    EXPECT_EQ(announced->ScreenId, UI::ScreenId::LevelSuccessPopup);

    // The announced copy holds the caller's own callback, not the chain: running it announces nothing.
    calls.clear();
    announced->OnComplete();
    EXPECT_EQ(calls, std::vector<std::string>{"caller"});
}

TEST_F(InterstitialAdRequestTest, RequestWithoutCallbackIsStillAnnounced) {
    InterstitialAdRequest request(InterstitialAdOrigin::ad_break, UI::ScreenId::AdBreakPopup, {});
    request.OnComplete();
    EXPECT_EQ(calls, std::vector<std::string>{"completed"});
    ASSERT_TRUE(announced.has_value());
    // The chain skips an empty callback and announces it as it is, so a listener has to test it
    // before calling.
    EXPECT_FALSE(announced->OnComplete);
}

}  // namespace
