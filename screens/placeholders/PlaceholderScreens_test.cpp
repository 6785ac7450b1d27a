#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "composition/boot/GameScenes.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/items/GoldItem.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/tutorial/TutorialTestScene.h"
#include "gameplay/keepplaying/KeepPlayingManager.h"
#include "gameplay/keepplaying/KeepPlayingSaveData.h"
#include "gameplay/ui/window/GameplayWindowTemplate.h"
#include "screens/placeholders/LevelButtonActions.h"
#include "screens/placeholders/PlaceholderTemplates.h"
#include "screens/placeholders/ScreenCatalogue.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/ads/RewardedAdRequest.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/ScreenId.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/IUIScreenController.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/layers/WindowUILayer.h"
#include "ui/framework/properties/WindowPriority.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Placeholders {
namespace {

using Engine::UI::UiDriver;
using SDKBinding::Ads::InterstitialAdRequest;
using SDKBinding::Ads::RewardedAdRequest;
using Vantor::UIFramework::UISettings;
using Vantor::Utils::Signals;

// Every id that the UI manager opens, shows or queues, and that the forced-popup mapping queues.
const char* const kOpenedIds[] = {
    "GameplayWindow",
    "HomeWindow",
    "CurrencyPanel",
    "ProgressPanel",
    "CollectionProgressPanel",
    "LevelSuccessPopup",
    "FinishFailPopup",
    "FinishFailRedirectPopup",
    "FinishFailOutOfLivesPopup",
    "MoreLivesPopup",
    "ConfirmationPopup",
    "NotificationPermissionRequestPopup",
    "BannerPanel",
    "LoadingPopup",
    "FeatureLockedInformationPanel",
    "UpdateRequiredPopup",
    "DailyRewardPopup",
    "ProfileCreatePopup",
    "WheelPopup",
    "LimitedOfferPopup",
    "ConnectionLostPopup",
    "DailyTaskPopup",
    "WinStreakJoinablePopup",
    "WinStreakSuccessPopup",
};

// The committed screens in a frame made from the committed settings, with what their buttons send.
class PlaceholderScreensTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registered = Startup::GameScenes::RegisterScreenTemplates();
        settings = UISettings::Load();
        frame = settings->CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        Record();
        StepFrame();
    }

    void Record() {
        using namespace GameSystem::Gameplay;
        subscriptions.push_back(Signals::Get<::Common::RequestGameplayStartAction>().Subscribe(
            [this](const std::shared_ptr<GameplayStartActionData>& data) {
                sent.push_back("start " + Engine::ToString(data->ActionDetail()) + " " +
                               Engine::ToString(data->StartType()) + " " +
                               Engine::ToString(data->LevelBaseType()));
            }));
        subscriptions.push_back(
            Signals::Get<GoToHome>().Subscribe([this](const std::shared_ptr<GameplayHomeActionData>& data) {
                sent.push_back("home " + Engine::ToString(data->ActionDetail()) + " " +
                               (data->IsSuccess() ? "true" : "false"));
            }));
        subscriptions.push_back(
            Signals::Get<::Common::RequestLevelWrapUp>().Subscribe([this] { sent.push_back("wrap-up"); }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableConsumed>().Subscribe(
            [this](const auto&, const auto&) { sent.push_back("consumed"); }));
        subscriptions.push_back(Signals::Get<UI::Common::OpenForcedPopup>().Subscribe(
            [this](ScreenId id, const auto& properties) {
                sent.push_back("forced " + Engine::ToString(id) + (properties ? " with properties" : ""));
            }));
        // The ad requests are held here until a test answers them, as the binding would seconds later.
        subscriptions.push_back(Signals::Get<::Common::RequestPotentialInterstitialAd>().Subscribe(
            [this](const InterstitialAdRequest& request) {
                sent.push_back("interstitial " + Engine::ToString(request.AdOrigin) + " " +
                               Engine::ToString(request.ScreenId));
                interstitials.push_back(request);
            }));
        subscriptions.push_back(
            Signals::Get<::Common::RequestRewardedAd>().Subscribe([this](const RewardedAdRequest& request) {
                sent.push_back("rewarded " + Engine::ToString(request.AdOrigin) + " " +
                               Engine::ToString(request.ScreenId));
                rewardeds.push_back(request);
            }));
    }

    // Opens the window and lets its fade end.
    void Open(const std::string& id) {
        ASSERT_TRUE(frame->OpenWindow(id));
        StepSeconds(0.5f);
    }

    // Taps the button and lets the tap land; false, with the driver's reason, when it takes no tap.
    testing::AssertionResult Click(const std::string& button) {
        const auto result = UiDriver::Click(button);
        if (!result) return testing::AssertionFailure() << result.error;
        StepFrames(3);
        return testing::AssertionSuccess();
    }

    std::string CurrentWindow() const {
        const auto* window = frame->WindowLayer()->CurrentWindow();
        return window != nullptr ? window->ScreenIdAsString() : std::string();
    }

    std::vector<std::string> registered;
    std::shared_ptr<const UISettings> settings;
    Vantor::UIFramework::UIFrame* frame = nullptr;
    std::vector<std::string> sent;
    std::vector<InterstitialAdRequest> interstitials;
    std::vector<RewardedAdRequest> rewardeds;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(PlaceholderScreensTest,
       EverySettingsScreenIsAPlaceholderOrBuiltWithAControllerAScreenIdAndForegroundWindows) {
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "")) << "no committed entry is refused";
    std::set<std::string> screens;
    for (const Engine::TemplateRef& screen : settings->GetScreens()) {
        const std::string name = screen.Name();
        SCOPED_TRACE(name);
        screens.insert(name);
        EXPECT_TRUE(Engine::TryParseEnum<ScreenId>(name, false)) << "a ScreenId name";
        Engine::GameObject* copy = Engine::Templates::Instantiate(name);
        auto* controller = copy->GetComponent<Vantor::UIFramework::IUIScreenController>();
        ASSERT_NE(controller, nullptr);
        if (auto* window = dynamic_cast<Vantor::UIFramework::IWindowController*>(controller)) {
            EXPECT_EQ(window->WindowPriority(), Vantor::UIFramework::WindowPriority::ForceForeground)
                << "an Enqueue popup behind the home window would never open";
        }
        Engine::DestroyImmediate(copy);
    }
    std::set<std::string> built(registered.begin(), registered.end());
    built.emplace(UI::Windows::Gameplay::GameplayWindowTemplate::Name);
    built.emplace(UI::Windows::Gameplay::GameplayWindowTemplate::BannerPanelName);
    for (const char* screen : {"RewardClaimPopup", "BuyBoosterPopup", "NoAdsPopup", "AdBreakPopup", "CurrencyPanel",
                               "OpeningChestPopup", "GenericRewardPopup", "LoadingPopup", "FinishFailPopup",
                               "FinishFailRedirectPopup", "FinishFailOutOfLivesPopup", "HomeWindow",
                               "FeatureLockedInformationPanel", "PreRatingPopup", "MoreLivesPopup",
                               "PlayerNoHealthPopup", "ConfirmationPopup", "LevelSuccessPopup",
                               "UpdateRequiredPopup", "LoadingWindow"})
        built.emplace(screen);
    EXPECT_EQ(built, screens) << "every placeholder is a screen of the settings, and every screen has one";
    for (const char* id : kOpenedIds) EXPECT_TRUE(frame->IsScreenRegistered(id)) << id;
}

TEST_F(PlaceholderScreensTest, TitlesShowTheirTermsTranslation) {
    for (const ScreenDefinition& definition : ScreenCatalogue::Load()) {
        if (definition.title.empty()) continue;
        SCOPED_TRACE(definition.name);
        const auto title = UiDriver::Find(definition.name + "/Content/Title");
        ASSERT_TRUE(title) << title.error;
        const std::string text = title.object->GetComponent<Engine::UI::TextLabel>()->Text();
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text, definition.title) << "the term has a translation";
    }
    EXPECT_EQ(UiDriver::Find("DailyRewardPopup/Content/Title")
                  .object->GetComponent<Engine::UI::TextLabel>()
                  ->Text(),
              "Daily reward");
}

// The level-end buttons pass through a potential interstitial and send their request only in its
// completion (the give-up's wrap-up goes at the press).
TEST_F(PlaceholderScreensTest, TheLevelEndButtonsSendTheirRequestsOncePerOpeningAfterTheInterstitial) {
    struct Case {
        const char* popup;
        const char* button;
        std::vector<std::string> atPress;
        std::vector<std::string> atCompletion;
    };
    const Case cases[] = {
        {"LevelSuccessPopup",
         "NextButton",
         {"interstitial finish_win_to_next_level LevelSuccessPopup"},
         {"start start Next Default"}},
        {"LevelSuccessPopup",
         "HomeButton",
         {"interstitial finish_win_to_home LevelSuccessPopup"},
         {"home success true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + "/" + c.button);
        const std::string button = std::string(c.popup) + "/" + c.button;
        Open(c.popup);
        sent.clear();
        interstitials.clear();
        ASSERT_TRUE(Click(button));
        EXPECT_EQ(sent, c.atPress);
        ASSERT_TRUE(Click(button)) << "still on screen";
        EXPECT_EQ(sent, c.atPress) << "a second press before the answer asks nothing more";
        std::vector<std::string> whole = c.atPress;
        whole.insert(whole.end(), c.atCompletion.begin(), c.atCompletion.end());
        if (!c.atCompletion.empty()) {
            ASSERT_EQ(interstitials.size(), 1u);
            interstitials[0].OnComplete();
            interstitials[0].OnComplete();
            EXPECT_EQ(sent, whole) << "the request goes once, in the completion";
        }
        ASSERT_TRUE(Click(button));
        EXPECT_EQ(sent, whole)
            << "a press after the completion, before the screen opens again, sends nothing";
        frame->CloseAllWindows(false);
        Open(c.popup);
        ASSERT_TRUE(Click(button));
        EXPECT_EQ(sent.size(), whole.size() + c.atPress.size()) << "opened again, it takes a press";
        frame->CloseAllWindows(false);
        StepFrame();
    }
}

// A reload destroys the screens while an ad runs; its late answers touch nothing and send nothing.
TEST_F(PlaceholderScreensTest, AnAdsAnswerAfterTheScreensAreGoneIsDropped) {
    Open("LevelSuccessPopup");
    ASSERT_TRUE(Click("LevelSuccessPopup/NextButton"));
    ASSERT_EQ(interstitials.size(), 1u);
    sent.clear();
    Engine::DestroyImmediate(frame->GetGameObject());
    frame = nullptr;
    interstitials[0].OnComplete();
    EXPECT_TRUE(sent.empty()) << testing::PrintToString(sent);
}

TEST_F(PlaceholderScreensTest, APopupsCloseButtonClosesItAndItCoversTheWindowBelow) {
    GlobalSaveData::Level = GameSystem::Items::LevelItem(2);  // no first-level tutorial holds the play button back
    Open("HomeWindow");
    Open("DailyRewardPopup");
    EXPECT_EQ(CurrentWindow(), "DailyRewardPopup");
    const auto covered = UiDriver::CheckClickable("HomeWindow/PlayButton");
    EXPECT_FALSE(covered);
    EXPECT_NE(covered.error.find("DailyRewardPopup"), std::string::npos) << covered.error;
    ASSERT_TRUE(Click("DailyRewardPopup/CloseButton"));
    StepSeconds(0.5f);
    EXPECT_EQ(CurrentWindow(), "HomeWindow");
    EXPECT_TRUE(UiDriver::CheckClickable("HomeWindow/PlayButton")) << "free again";
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace UI::Placeholders
