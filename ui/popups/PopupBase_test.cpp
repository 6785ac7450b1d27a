/*
 * Checks when a popup asks to be closed and how its content makes room for a banner. The fixture
 * assembles a popup by hand, subscribes to its close requests and counts them in a field. The
 * tests then click or switch the buttons, or change the screen size and send the banner signal,
 * and read the count, the flags and the content's offsets back.
 */
#include "ui/popups/PopupBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/events/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Popups {
namespace {

using Engine::Vector2;
using Vantor::Utils::Signals;

class TestPopup : public PopupBase<> {};

class PopupBaseTest : public Engine::Testing::EngineTest {
protected:
    // A popup with a close button, a back panel and, when asked, a content frame.
    TestPopup* MakePopup(bool withContainer, bool hasCloseButton = true) {
        // The scope stays open until the method returns, so the buttons, container and offsets are
        // all in place before it closes.
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>("TestPopup");
        auto* popup = root->AddComponent<TestPopup>();
        popup->hasCloseButton = hasCloseButton;
        popup->closeButton = Engine::GameObject::Create<Engine::UI::UiRect>("CloseButton", root->GetTransform())
                                 ->AddComponent<Buttons::CustomButton>();
        popup->closingBackPanel = Engine::GameObject::Create<Engine::UI::UiRect>("ClosingBackPanel", root->GetTransform())
                                      ->AddComponent<Buttons::CustomButton>();
        if (withContainer) {
            auto* content = static_cast<Engine::UI::UiRect*>(
                Engine::GameObject::Create<Engine::UI::UiRect>("Container", root->GetTransform())->GetTransform());
            content->SetAnchorMin({0.0f, 0.0f});
            content->SetAnchorMax({1.0f, 1.0f});
            popup->container = content;
        }
        // Four different numbers, so a mixed-up side or axis shows in the expected offsets.
        popup->landscapeOffsetMax = {-10.0f, -20.0f};
        popup->landscapeOffsetMin = {30.0f, 150.0f};
        closeRequests = 0;
        // The handler writes to this fixture through its captured pointer, so the subscription is
        // kept in a member that TearDown clears.
        subscriptions.push_back(popup->CloseRequest().Subscribe([this](Vantor::UIFramework::IUIScreenController*) { ++closeRequests; }));
        return popup;
    }
    void TearDown() override {
        // Handlers go first, while the fixture they count into is still whole; the engine is taken
        // down after them.
        subscriptions.clear();
        EngineTest::TearDown();
    }

    int closeRequests = 0;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(PopupBaseTest, TheCloseButtonAndTheBackPanelCloseThePopupOncePerClickHoweverOftenTheyAreSwitchedOn) {
    TestPopup* popup = MakePopup(false);
    popup->SetCloseButtonActivity(true);
    // Switched on twice on purpose: a handler added a second time would make the first click count
    // 2.
    popup->SetCloseButtonActivity(true);
    popup->closeButton->OnClick().Invoke();
    EXPECT_EQ(closeRequests, 1);
    // The count runs on: one from the close button and one from the back panel.
    popup->closingBackPanel->OnClick().Invoke();
    EXPECT_EQ(closeRequests, 2);

    popup->SetCloseButtonActivity(false);
    EXPECT_FALSE(popup->closeButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->closingBackPanel->GetGameObject()->ActiveSelf());
    // The event is raised directly although the button's object is off, so an unchanged count
    // shows that the popup itself no longer answers.
    popup->closeButton->OnClick().Invoke();
    EXPECT_EQ(closeRequests, 2);
    EXPECT_FALSE(popup->hasCloseButton);
}

TEST_F(PopupBaseTest, APopupWithoutCloseButtonStartsWithItsButtonsOff) {
    TestPopup* popup = MakePopup(false, false);
    EXPECT_FALSE(popup->closeButton->GetGameObject()->ActiveSelf());
    popup->closeButton->OnClick().Invoke();
    EXPECT_EQ(closeRequests, 0);
}

TEST_F(PopupBaseTest, TheContentKeepsClearOfTheBannerInLandscapeOnly) {
    struct Step {
        const char* name;
        int width;
        int height;
        bool banner;
        Vector2 offsetMax;
        Vector2 offsetMin;
    };
    // The steps run in order on one popup, so each starts from the state the one before it left.
    const Step steps[] = {
        {"landscape, no banner", 1920, 1080, false, {}, {}},
        {"landscape, banner", 1920, 1080, true, {-10.0f, -20.0f}, {30.0f, 150.0f}},
        {"rotated to portrait", 1080, 1920, true, {}, {}},
        {"back to landscape", 1920, 1080, true, {-10.0f, -20.0f}, {30.0f, 150.0f}},
        {"banner gone", 1920, 1080, false, {}, {}},
    };
    TestPopup* popup = MakePopup(true);
    StepFrame();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Engine::Platform::SetScreenSize(step.width, step.height);
        StepFrame();
        // Sent only on a change: the two rotation steps send nothing, so their offsets must follow
        // from the screen size alone. No frame runs between the signal and the checks, so a banner
        // change must take effect at once.
        if (step.banner != popup->HasBannerPanel()) Signals::Get<::Common::BannerStateUpdated>().Dispatch(step.banner);
        EXPECT_EQ(popup->container->OffsetMax(), step.offsetMax);
        EXPECT_EQ(popup->container->OffsetMin(), step.offsetMin);
    }
}

TEST_F(PopupBaseTest, APopupWithoutContainerIgnoresTheBanner) {
    TestPopup* popup = MakePopup(false);
    Engine::Platform::SetScreenSize(1920, 1080);
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(true);
    StepFrame();
    // The banner state is still recorded when there is no content to move.
    EXPECT_TRUE(popup->HasBannerPanel());
}

}  // namespace
}  // namespace UI::Popups
