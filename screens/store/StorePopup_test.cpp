/*
 * Runs the store popup and the store page against a real screen frame and the one store area. The
 * screen manager is set up with the popup as a window and the area as an independent screen, so
 * show and hide requests take the same path as in the program. The tests then check who holds the
 * area, when the popup closes and how the banner requests are ordered. Several also require an
 * empty error log, since a refused show request would appear there.
 */
#include "screens/store/StorePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "composition/ui/UIManager.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/ui/UiDriver.h"
#include "screens/store/StorePanel.h"
#include "screens/store/StoreTestFixture.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/AWindowController.h"
#include "ui/signals/MenuSignals.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::Store::Testing {
namespace {

using Vantor::Utils::Signals;

// The store popup in the screen frame, and the store area created by the screen manager as in the game.
class StorePopupTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        OfferLayout();
        Vantor::UIFramework::UIFrameTemplate::Register();
        // The menu configuration names a menu screen, so a bare window is registered under that
        // name.
        Engine::Templates::Register("HomeWindow", [] {
            Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>("HomeWindow");
            root->AddComponent<Vantor::UIFramework::AWindowController<>>();
            return root;
        });
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister = {Engine::TemplateRef(std::string(StorePopup::TemplateName))};
        values.menuConfigurations.menuScreen = Engine::TemplateRef("HomeWindow");
        // Lasts until SetUp returns, so the manager gets its settings and templates while the
        // scope is still open.
        Engine::Lifecycle::BuildScope scope;
        manager = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        manager->defaultUISettings =
            std::make_shared<const Vantor::UIFramework::UISettings>(std::move(values));
        // The area is listed here and not among the frame's screens, so it is reached through the
        // manager and not through Frame().
        manager->independentUITemplates = {Engine::TemplateRef(std::string(StoreArea::TemplateName))};
        // Both banner handlers write to one list, which shows the order of the requests as well as
        // their number.
        heard.push_back(Signals::Get<::Common::RequestHideBanner>().Subscribe(
            [this] { calls.emplace_back("hide banner"); }));
        heard.push_back(Signals::Get<::Common::RequestShowBanner>().Subscribe(
            [this] { calls.emplace_back("check banner"); }));
    }
    void TearDown() override {
        // The handlers write into this fixture, so they are dropped before the base teardown can
        // raise more signals.
        heard.clear();
        StoreTest::TearDown();
    }

    Vantor::UIFramework::UIFrame& Frame() const { return *manager->Frame(); }
    // The window is looked up and cast anew on each call. The lookup is dereferenced, so the popup
    // must be registered, as SetUp does.
    StorePopup& Popup() const {
        return dynamic_cast<StorePopup&>(*Frame().GetWindow(std::string(StorePopup::TemplateName)));
    }
    StoreArea& Area() const {
        return dynamic_cast<StoreArea&>(*manager->GetIndependentUI(std::string(StoreArea::TemplateName)));
    }
    bool PopupOpen() const { return Frame().IsScreenOpened(std::string(StorePopup::TemplateName)); }
    // The popup is opened for the currency panel and without an action after the purchase. One
    // frame is stepped so that callers can check the result at once.
    void Open(bool closeAfterPurchase = true) {
        Frame().OpenWindow(std::string(StorePopup::TemplateName),
                           std::make_shared<StorePopupProps>(closeAfterPurchase, ScreenId::CurrencyPanel,
                                                             nullptr, ScreenId::StorePopup));
        StepFrame();
    }

    UIManager* manager = nullptr;
    std::vector<std::string> calls;
    std::vector<Engine::Subscription> heard;
};

TEST_F(StorePopupTest, OpeningShowsTheAreaInsideForItsCallerAndHidesTheBannerTillItCloses) {
    Open();
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Popup().ScreenName(), "currency_panel");
    // The area has one parent at a time, so this shows that it was moved into the popup.
    EXPECT_EQ(Area().GetTransform()->Parent(), Popup().containerArea.Get());
    EXPECT_TRUE(Area().GetGameObject()->ActiveSelf());
    // The popup passes its own screen name on to the area, which purchases are then reported
    // under.
    EXPECT_EQ(Area().Properties()->ScreenName(), "currency_panel");
    EXPECT_EQ(calls, (std::vector<std::string>{"hide banner"}));

    // Closes through the frame and not the close button, so the area must be hidden by the popup's
    // close handler alone.
    Frame().CloseWindow(std::string(StorePopup::TemplateName), true);
    StepSeconds(1.0f);
    EXPECT_FALSE(Area().GetGameObject()->ActiveSelf());
    // One request of each kind: the banner is asked to hide on opening and to show again only
    // after the close.
    EXPECT_EQ(calls, (std::vector<std::string>{"hide banner", "check banner"}));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(StorePopupTest, TheCloseButtonWaitsForTheCloseAnimations) {
    Open();
    // The close button rests after 0.05 + 0.25 = 0.3 s, so after half a second it stands still for
    // the tap.
    StepSeconds(0.5f);
    const auto tap = Engine::UI::UiDriver::Click("StorePopup/CloseButton");
    ASSERT_TRUE(tap) << tap.error;
    StepFrames(2);
    // Two frames are too short for the area's animation, so the popup must still be open.
    EXPECT_TRUE(PopupOpen()) << "closing waits for the area's animation";
    EXPECT_TRUE(Area().IsAnimating());
    StepSeconds(0.2f);
    // The popup closes from the callback of the area's animation, and its close handler then hides
    // the area.
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Area().GetGameObject()->ActiveSelf());
}

// The store page holds the area: the popup shows without it and its close button closes it at once,
// leaving the page's area where it is.
TEST_F(StorePopupTest, APopupWithoutItsOwnAreaClosesAtOnceAndLeavesThePagesArea) {
    Engine::GameObject* page =
        Engine::UI::Testing::MakeBox("Page", canvas->GetTransform(), {0, 0, 1080, 1920}, false);
    // A plain box stands in for the store page. The area is shown in it before the popup opens, so
    // the popup finds it active and sends no request.
    Signals::Get<UI::Common::RequestIndependentUIShow>().Dispatch(
        std::string(StoreArea::TemplateName),
        std::make_shared<StoreAreaProperties>(nullptr, page->GetTransform(), "store_panel"));
    Open();
    EXPECT_EQ(Area().GetTransform()->Parent(), page->GetTransform());
    // The popup knows the area but does not hold it, as the area's parent is the page.
    EXPECT_FALSE(Popup().HoldsArea());
    ASSERT_TRUE(Engine::UI::UiDriver::Click("StorePopup/CloseButton"));
    StepFrames(2);
    // Far less than an area animation would need, so a popup that waited for one would still be
    // open here.
    StepSeconds(0.02f);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(Area().GetGameObject()->ActiveSelf());
    // The close handler must neither hide the area nor move it out of the page.
    EXPECT_EQ(Area().GetTransform()->Parent(), page->GetTransform());
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u) << "no show request to refuse";
}

TEST_F(StorePopupTest, APurchasesCloseRequestClosesOnlyAPopupOpenedToCloseAfterPurchases) {
    Signals::Get<UI::Common::RequestStorePopupClose>().Dispatch();
    StepFrame();
    EXPECT_FALSE(PopupOpen()) << "with no store popup open nothing happens";
    // The popup that must stay open comes first. With false it is still open after the request,
    // with true it is closed, so the expected state is the opposite of the flag.
    for (const bool closeAfterPurchase : {false, true}) {
        Open(closeAfterPurchase);
        Signals::Get<UI::Common::RequestStorePopupClose>().Dispatch();
        StepSeconds(1.0f);
        EXPECT_EQ(PopupOpen(), !closeAfterPurchase) << closeAfterPurchase;
        // Closes the popup left open by the first round, so that the second starts from a closed
        // one.
        Frame().CloseWindow(std::string(StorePopup::TemplateName), false);
        StepSeconds(1.0f);
    }
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

// The store page shows the area while its canvas is on, and reports how the player came to it.
TEST_F(StorePopupTest, TheStorePageHoldsTheAreaWhileItsCanvasIsOn) {
    Engine::GameObject* content =
        Engine::UI::Testing::MakeBox("Content", canvas->GetTransform(), {0, 0, 1080, 1920}, false);
    // The page is made from its template, which also sets the container that the area is shown in.
    auto* page = Engine::Templates::Instantiate(Windows::MainMenu::StorePanel::StorePanel::TemplateName,
                                                content->GetTransform())
                     ->GetComponent<Windows::MainMenu::StorePanel::StorePanel>();
    StepFrame();
    // Another page selected first: the store page's canvas goes off, then on with its selection.
    Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>().Dispatch(1, false);
    EXPECT_FALSE(page->IsCanvasEnabled());
    // Index 0 selects this page. The second argument says that the navigation button was used, not
    // a swipe.
    Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>().Dispatch(0, true);
    EXPECT_TRUE(page->IsCanvasEnabled());
    // Turning the canvas on is enough to bring the area here; the test sends no show request
    // itself.
    EXPECT_EQ(Area().GetTransform()->Parent(), page->storeAreaContainer.Get());
    EXPECT_TRUE(Area().GetGameObject()->ActiveSelf());
    EXPECT_EQ(Area().Properties()->ScreenName(), "store_panel");

    // Selecting another page turns the canvas off again, and that must hide the area.
    Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>().Dispatch(1, false);
    EXPECT_FALSE(Area().GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace UI::Popups::Store::Testing
