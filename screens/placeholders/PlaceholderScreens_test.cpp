/*
 * Checks the committed screens as a whole, in a frame built from the committed settings. One test
 * matches the settings' screen list against the templates that exist and inspects a fresh copy of
 * each; another reads the titles of the placeholder screens. The last opens a popup over the home
 * panel and closes it with a tap. Opening, closing and tapping take engine time, so the helpers
 * step the clock before anything is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "composition/boot/GameScenes.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/ui/window/GameplayWindowTemplate.h"
#include "screens/placeholders/PlaceholderTemplates.h"
#include "screens/placeholders/ScreenCatalogue.h"
#include "ui/framework/ScreenId.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/IUIScreenController.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/layers/WindowUILayer.h"
#include "ui/framework/properties/WindowPriority.h"

namespace UI::Placeholders {
namespace {

using Engine::UI::UiDriver;
using Vantor::UIFramework::UISettings;

// Every id that the UI manager opens, shows or queues (the committed menu is the paged one), and that
// the forced-popup mapping queues.
const char* const kOpenedIds[] = {
    "GameplayWindow",
    "FirstDummyPanel",
    "HomePanel",
    "ThirdDummyPanel",
    "FourthDummyPanel",
    "NavigationPanel",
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
    "WaitingForPurchasePopup",
    "StoreNeedGoldPopup",
    "StoreOutOfStockPopup",
    "StoreConnectionLostPopup",
    "PurchaseCompletedPopup",
    "PurchaseCancelledPopup",
    "SettingsPopup",
    "LanguagesPopup",
};

// The committed screens in a frame made from the committed settings.
class PlaceholderScreensTest : public Engine::Testing::EngineTest {
protected:
    // Templates are registered before the frame is created, since the settings refer to screens by
    // template name. The returned names are kept for the comparison with the settings' list.
    void SetUp() override {
        EngineTest::SetUp();
        registered = Startup::GameScenes::RegisterScreenTemplates();
        settings = UISettings::Load();
        frame = settings->CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        StepFrame();
    }

    // Opens the window and lets its fade end.
    void Open(const std::string& id) {
        // A failed ASSERT returns from this helper only; the test goes on with the failure
        // recorded.
        ASSERT_TRUE(frame->OpenWindow(id));
        StepSeconds(0.5f);
    }

    // Taps the button and lets the tap land; false, with the driver's reason, when it takes no tap.
    testing::AssertionResult Click(const std::string& button) {
        // The result carries the driver's reason when the tap is refused, and this is passed on
        // into the test's message.
        const auto result = UiDriver::Click(button);
        if (!result) return testing::AssertionFailure() << result.error;
        StepFrames(3);
        return testing::AssertionSuccess();
    }

    // An empty string stands for no open window, so a test can compare without a null check.
    std::string CurrentWindow() const {
        const auto* window = frame->WindowLayer()->CurrentWindow();
        return window != nullptr ? window->ScreenIdAsString() : std::string();
    }

    std::vector<std::string> registered;
    std::shared_ptr<const UISettings> settings;
    Vantor::UIFramework::UIFrame* frame = nullptr;
};

TEST_F(PlaceholderScreensTest,
       EverySettingsScreenIsAPlaceholderOrBuiltWithAControllerAScreenIdAndForegroundWindows) {
    // Looks at what SetUp logged, so it has to come before the copies below are made, which could
    // log errors of their own.
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "")) << "no committed entry is refused";
    std::set<std::string> screens;
    for (const Engine::TemplateRef& screen : settings->GetScreens()) {
        const std::string name = screen.Name();
        SCOPED_TRACE(name);
        screens.insert(name);
        EXPECT_TRUE(Engine::TryParseEnum<ScreenId>(name, false)) << "a ScreenId name";
        // A separate copy, not the frame's instance, so it can be inspected and destroyed without
        // disturbing the frame.
        Engine::GameObject* copy = Engine::Templates::Instantiate(name);
        auto* controller = copy->GetComponent<Vantor::UIFramework::IUIScreenController>();
        ASSERT_NE(controller, nullptr);
        // Panels fail this cast and are passed over: only windows have a priority.
        if (auto* window = dynamic_cast<Vantor::UIFramework::IWindowController*>(controller)) {
            EXPECT_EQ(window->WindowPriority(), Vantor::UIFramework::WindowPriority::ForceForeground)
                << "an Enqueue popup behind the home window would never open";
        }
        // Removed at once, so that copies with the same names as the frame's screens don't pile
        // up.
        Engine::DestroyImmediate(copy);
    }
    // Starts from the registered placeholders and adds the screens that have a template of their
    // own. As a set, a name that is in both counts once.
    std::set<std::string> built(registered.begin(), registered.end());
    built.emplace(UI::Windows::Gameplay::GameplayWindowTemplate::Name);
    built.emplace(UI::Windows::Gameplay::GameplayWindowTemplate::BannerPanelName);
    for (const char* screen : {"RewardClaimPopup", "BuyBoosterPopup", "NoAdsPopup", "AdBreakPopup", "CurrencyPanel",
                               "OpeningChestPopup", "GenericRewardPopup", "LoadingPopup", "MoreLivesPopup",
                               "PlayerNoHealthPopup", "ConfirmationPopup", "FinishFailPopup",
                               "FinishFailRedirectPopup", "FinishFailOutOfLivesPopup", "LevelSuccessPopup",
                               "UpdateRequiredPopup", "LoadingWindow", "HomePanel",
                               "FeatureLockedInformationPanel", "PreRatingPopup", "LimitedOfferPopup", "NavigationPanel",
                               "FirstDummyPanel", "ThirdDummyPanel", "FourthDummyPanel", "WaitingForPurchasePopup",
                               "StoreNeedGoldPopup", "StoreOutOfStockPopup", "StoreConnectionLostPopup",
                               "PurchaseCompletedPopup", "PurchaseCancelledPopup", "ConnectionLostPopup", "StorePopup",
                               "StorePanel", "SettingsPopup", "LanguagesPopup", "NotificationPermissionRequestPopup"})
        built.emplace(screen);
    // Equality works both ways: a settings entry without a template fails, and so does a template
    // that the settings don't list. A new screen therefore needs its settings entry and, unless it
    // is registered as a placeholder, its name in the list above.
    EXPECT_EQ(built, screens) << "every placeholder is a screen of the settings, and every screen has one";
    // A separate question from the one above: whether the frame itself accepted each id that is
    // opened by name.
    for (const char* id : kOpenedIds) EXPECT_TRUE(frame->IsScreenRegistered(id)) << id;
}

TEST_F(PlaceholderScreensTest, TitlesShowTheirTermsTranslation) {
    for (const ScreenDefinition& definition : ScreenCatalogue::Load()) {
        // A title is optional; a screen without one has no term to check.
        if (definition.title.empty()) continue;
        SCOPED_TRACE(definition.name);
        const auto title = UiDriver::Find(definition.name + "/Content/Title");
        // Stops here when the title is missing, since the next line reads through the found
        // object.
        ASSERT_TRUE(title) << title.error;
        const std::string text = title.object->GetComponent<Engine::UI::TextLabel>()->Text();
        EXPECT_FALSE(text.empty());
        // The definition holds the term, not the text, so a label equal to it was not translated.
        EXPECT_NE(text, definition.title) << "the term has a translation";
    }
    // One title is compared word for word, because the loop would also accept a wrong but
    // non-empty text.
    EXPECT_EQ(UiDriver::Find("DailyRewardPopup/Content/Title")
                  .object->GetComponent<Engine::UI::TextLabel>()
                  ->Text(),
              "Daily reward");
}

TEST_F(PlaceholderScreensTest, APopupsCloseButtonClosesItAndItCoversTheMenuBelow) {
    // The panel has to be on screen first, so that the later refusal can only come from the popup
    // over it.
    ASSERT_TRUE(frame->ShowPanel("HomePanel"));
    StepSeconds(0.5f);
    Open("DailyRewardPopup");
    EXPECT_EQ(CurrentWindow(), "DailyRewardPopup");
    const auto covered = UiDriver::CheckClickable("HomePanel/SettingsButton");
    EXPECT_FALSE(covered);
    // The refusal has to name the popup: the button could also be unclickable for another reason,
    // such as not being found.
    EXPECT_NE(covered.error.find("DailyRewardPopup"), std::string::npos) << covered.error;
    ASSERT_TRUE(Click("DailyRewardPopup/CloseButton"));
    // Gives the popup time to close before the current window and the button below are checked.
    StepSeconds(0.5f);
    EXPECT_EQ(CurrentWindow(), "");
    EXPECT_TRUE(UiDriver::CheckClickable("HomePanel/SettingsButton")) << "free again";
}

}  // namespace
}  // namespace UI::Placeholders
