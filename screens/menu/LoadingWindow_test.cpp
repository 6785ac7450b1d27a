/*
 * Measures in game time how long the loading window waits before it announces LoadingFinished.
 * Each case restarts the engine, sets up the simulated SDK, boots it and lets it settle into the
 * wanted state. Only then does the helper open the window and step frames, so the measured time
 * holds the window's own waits and not the SDK's start.
 */
#include "screens/menu/LoadingWindow.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/events/Subscription.h"
#include "engine/time/Time.h"
#include "screens/menu/LoadingWindowTemplate.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"

namespace UI::Windows::MainMenu {
namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;

// Must equal LoadingWindow::TemplateName, under which the template is registered.
constexpr const char* kWindow = "LoadingWindow";

// The window opened over a running SDK whose consent check and remote fetch take the case's time;
// the seconds from the opening to LoadingFinished are measured.
class LoadingWindowTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    // Seconds from the opening to the first LoadingFinished, none within `limit`. A consent check
    // that waits for its form ends `consentAt` seconds after the opening, as the manager ends it.
    std::optional<float> SecondsToLoadingFinished(float limit, std::optional<float> consentAt) {
        Vantor::UIFramework::UIFrameTemplate::Register();
        LoadingWindowTemplate::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.menuConfigurations.menuScreen = Engine::TemplateRef(kWindow);
        Vantor::UIFramework::UIFrame* frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        std::optional<float> at;
        int finishes = 0;
        // Subscribed before the window opens, so no announcement can be missed. Only the first one
        // sets the time, while the counter goes on to reveal a repeat.
        const auto finished = Vantor::Utils::Signals::Get<::Common::LoadingFinished>().Subscribe([&] {
            if (++finishes == 1) at = Engine::Time::ScaledTime();
        });
        EXPECT_TRUE(frame->OpenWindow(kWindow));
        const float opened = Engine::Time::ScaledTime();
        auto* consent = DaduzidozURE::DataCollectionManager();
        // The loop does not stop at the announcement but runs to the limit, so a second one would
        // still be counted.
        while (Engine::Time::ScaledTime() - opened < limit) {
            if (consentAt && Engine::Time::ScaledTime() - opened >= *consentAt) {
                // Raises the event by hand, which is what the open window listens to. Clearing
                // consentAt, a by-value copy, makes it happen once.
                consent->OnConsentCheckFinished.Invoke();
                consentAt.reset();
            }
            Step();
        }
        EXPECT_EQ(finishes, at ? 1 : 0);
        EXPECT_TRUE(frame->IsScreenOpened(kWindow)) << "it does not close itself";
        if (!at) return std::nullopt;
        return *at - opened;
    }
};

TEST_F(LoadingWindowTest, ItAnnouncesTheEndOfLoadingAfterTheFirstWaitConsentAndAtMostTheExtendedWait) {
    struct Case {
        const char* name;
        bool consentWaitsForItsForm;
        bool remoteArrives;
        std::optional<float> consentAt;
        std::optional<float> expected;
    };
    // Expected times with the default waits of 3 s and 3 s. Without the remote configuration the
    // end comes at 3 + 3 = 6. With consent at 8 the extended timer already stands at about 5, past
    // its 3, so loading ends at once and not at 8 + 3 = 11. Without consent there is no end at
    // all.
    const Case cases[] = {
        {"both in before the opening", false, true, std::nullopt, 3.0f},
        {"no remote configuration", false, false, std::nullopt, 6.0f},
        {"consent 5 s after the first wait, no remote configuration", true, false, 8.0f, 8.0f},
        {"consent never finishes", true, true, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.consentWaitsForItsForm) {
            // The form is shown and left unanswered.
            Settings()->ConsentSimulation.consentFormStatus = "Required";
            // 1000 s lies far beyond the 20 s the case is watched, so the answer cannot arrive
            // during it.
            Settings()->ConsentSimulation.answerDelaySeconds = 1000.0f;
        }
        if (!c.remoteArrives) Settings()->RemoteConfigSimulation.fetchLatencySeconds = 1000.0f;
        Boot();
        // True once both SDK states match the case: what should have finished has, and what should
        // stay pending still is.
        const auto settled = [&] {
            return DaduzidozURE::RemoteConfig()->IsRemoteFetched() == c.remoteArrives &&
                   DaduzidozURE::DataCollectionManager()->IsConsentCheckFinished() !=
                       c.consentWaitsForItsForm;
        };
        // At most 60 frames, so a state that is never reached fails in the assertions below
        // instead of hanging the test.
        for (int i = 0; i < 60 && !settled(); ++i) Step();
        ASSERT_EQ(DaduzidozURE::RemoteConfig()->IsRemoteFetched(), c.remoteArrives);
        ASSERT_EQ(DaduzidozURE::DataCollectionManager()->IsConsentCheckFinished(), !c.consentWaitsForItsForm);
        const std::optional<float> seconds = SecondsToLoadingFinished(20.0f, c.consentAt);
        // Checked first, so that the optional is read below only when it holds a value.
        ASSERT_EQ(seconds.has_value(), c.expected.has_value());
        // The waits end on frame boundaries, so the measured time may be off by about a frame.
        if (c.expected) EXPECT_NEAR(*seconds, *c.expected, 1.5f * FrameStep());
    }
}

}  // namespace
}  // namespace UI::Windows::MainMenu
