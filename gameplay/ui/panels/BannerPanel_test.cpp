/*
 * Checks the banner strip inside the gameplay window's test scene: its button, its reaction to the
 * menu queue and its height. The fixture listens to ShowPopup and writes down each request, so the
 * tests see what the button asked for without needing the real popup. Signals and button events
 * are fired directly, and the orientation is changed through the platform's screen size.
 */
#include "gameplay/ui/panels/BannerPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/EnumMacro.h"
#include "gameplay/ui/window/GameplayWindowTestScene.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/testing/TestScreens.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using Vantor::Utils::Signals;

class BannerPanelTest : public ::UI::Windows::Gameplay::Testing::GameplayWindowTestScene {
protected:
    void SetUp() override {
        // The base scene is set up first, since the tests use the banner and the frame it
        // provides.
        GameplayWindowTestScene::SetUp();
        // Kept in the scene's list so that the subscription lasts for the test.
        subscriptions.push_back(Signals::Get<::UI::Common::ShowPopup>().Subscribe(
            [this](::UI::ScreenId id, bool queued) {
                // Joins the id and the queue flag in one string, so a single comparison checks
                // both.
                popups.push_back(Engine::ToString(id) + (queued ? " queued" : " at once"));
            }));
    }
    std::vector<std::string> popups;
};

TEST_F(BannerPanelTest, TheNoAdsButtonOpensTheOfferAtOnceUnlessItIsAlreadyOpen) {
    ASSERT_TRUE(frame->ShowPanel("BannerPanel"));
    banner->noAdsButton->OnClick().Invoke();
    EXPECT_EQ(popups, std::vector<std::string>{"NoAdsPopup at once"});

    // The panel recognises the popup by its name alone, so a plain window registered as
    // "NoAdsPopup" is enough to count as the open offer.
    auto* offer = Vantor::UIFramework::Testing::MakeScreen<Vantor::UIFramework::Testing::PlainWindow>("NoAdsPopup");
    frame->RegisterScreen("NoAdsPopup", offer, offer->GetTransform());
    ASSERT_TRUE(frame->OpenWindow("NoAdsPopup"));
    // Confirms the very condition the button tests; otherwise the second press would prove
    // nothing.
    ASSERT_TRUE(frame->IsScreenOpened("NoAdsPopup"));
    banner->noAdsButton->OnClick().Invoke();
    EXPECT_EQ(popups.size(), 1u) << "a second press while the offer is open opens nothing";
}

TEST_F(BannerPanelTest, TheMenuQueueSwitchesTheNoAdsButton) {
    // Off comes first, so the later true has to switch the button back on rather than find it in
    // its starting state.
    Signals::Get<::UI::Common::EnqueueMenuActivated>().Dispatch(false);
    EXPECT_FALSE(banner->noAdsButton->Interactable());
    Signals::Get<::UI::Common::EnqueueMenuActivated>().Dispatch(true);
    EXPECT_TRUE(banner->noAdsButton->Interactable());
}

TEST_F(BannerPanelTest, TheFrameKeepsItAsItsBannerPanelWithItsHeightByOrientation) {
    EXPECT_EQ(frame->BannerPanel(), banner);
    EXPECT_EQ(banner->ScreenId(), ::UI::ScreenId::BannerPanel);
    // Height() is read straight after each size change, with no frame stepped: 1080 x 1920 is
    // portrait and gives 220, 1920 x 1080 is landscape and gives 280.
    Engine::Platform::SetScreenSize(1080, 1920);
    EXPECT_FLOAT_EQ(banner->Height(), 220.0f);
    Engine::Platform::SetScreenSize(1920, 1080);
    EXPECT_FLOAT_EQ(banner->Height(), 280.0f);
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::UI
