/*
 * Checks the order of hooks and notices, the refusal of foreign properties, the copying of
 * template values and the destruction of a screen. Test screens write their hooks into a shared
 * journal, and Listened adds the transition notices to the same journal, so one comparison covers
 * the order of both. Tests clear the journal after the set-up when only the later steps matter.
 * Manual transitions stay running until Finish is called, which lets a test look at the state in
 * between.
 */
#include "ui/framework/controllers/AUIScreenController.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/framework/properties/PanelProperties.h"
#include "ui/framework/testing/TestScreens.h"

namespace Vantor::UIFramework {
namespace {

using Testing::Journal;
using Testing::MakeScreen;
using Testing::ManualTransition;
using Testing::TestPanel;
using Testing::TestWindow;
using Testing::TestWindowProperties;

// Supplies the journal and the listeners that write the two transition notices into it.
class AUIScreenControllerTest : public Engine::Testing::EngineTest {
protected:
    // The notices go into the journal beside the hooks.
    template <class Screen>
    Screen* Listened(Screen* screen) {
        screen->InTransitionFinished().Add(
            [this](IUIScreenController*) { journal.push_back("InTransitionFinished"); });
        screen->OutTransitionFinished().Add(
            [this](IUIScreenController*) { journal.push_back("OutTransitionFinished"); });
        return screen;
    }

    // Hook entries carry the screen's name as a prefix, as in "S.On_UIOpen"; notice entries have
    // none.
    Journal journal;
};

// Each case makes one call on a fresh screen and compares the journal, the visible flag and the
// active flag.
TEST_F(AUIScreenControllerTest, ShowAndHideRunTheHooksInTheirOrder) {
    struct Case {
        const char* name;
        // Active state set before the call; it decides whether Show opens the screen or just
        // raises the notice.
        bool startActive;
        bool withTransitions;
        bool hide;
        bool animateHide;
        Journal expected;
        bool visibleAfter;
    };
    // In the second case visibleAfter is false although the screen is active: activating the
    // object by hand does not set the flag, and Show takes the branch that only raises the notice.
    // In the third case it is false because the in-transition is still running.
    const Case cases[] = {
        {"inactive, no transitions: opened before Show returns",
         false,
         false,
         false,
         false,
         {"S.HierarchyFixOnShow", "S.OnPropertiesSet", "S.On_UIOpen", "InTransitionFinished",
          "S.On_UIOpenAnimationCompleted"},
         true},
        {"active, no out-transition: only the notice",
         true,
         false,
         false,
         false,
         {"S.HierarchyFixOnShow", "S.OnPropertiesSet", "InTransitionFinished"},
         false},
        {"active with an out-transition: the opening replays",
         true,
         true,
         false,
         false,
         {"S.HierarchyFixOnShow", "S.OnPropertiesSet", "S.On_UIOpen"},
         false},
        {"Hide(false) with an out-transition: closed at once, no transition",
         true,
         true,
         true,
         false,
         {"S.On_UIClose", "OutTransitionFinished", "S.WhileHiding"},
         false},
        {"Hide(true) waits for the out-transition", true, true, true, true, {"S.WhileHiding"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = Listened(MakeScreen<TestWindow>("S", &journal, c.withTransitions));
        screen->GetGameObject()->SetActive(c.startActive);
        // Drops the entries made by creation, such as "S.AddListeners".
        journal.clear();
        if (c.hide)
            screen->Hide(c.animateHide);
        else
            screen->Show(nullptr);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(screen->IsVisible(), c.visibleAfter);
        // Only Hide(false) leaves the object inactive: Show activates it, and Hide(true) still
        // waits for its out-transition here.
        EXPECT_EQ(screen->GetGameObject()->ActiveSelf(), !(c.hide && !c.animateHide));
        // Destruction adds "S.RemoveListeners" to the journal; the next case clears it before its
        // own call.
        Engine::DestroyImmediate(screen->GetGameObject());
    }
}

// Follows one screen through a full cycle, ending each transition by hand to tell what happens at
// the start from what happens at the end.
TEST_F(AUIScreenControllerTest, TransitionsCompleteTheOpeningAndTheClosing) {
    auto* screen = Listened(MakeScreen<TestWindow>("S", &journal, true));
    screen->GetGameObject()->SetActive(false);
    screen->Show(nullptr);
    auto* in = dynamic_cast<ManualTransition*>(screen->AnimIn());
    auto* out = dynamic_cast<ManualTransition*>(screen->AnimOut());
    // The object is active by now, but the screen counts as visible only after Finish.
    EXPECT_TRUE(in->IsRunning());
    EXPECT_FALSE(screen->IsVisible());
    journal.clear();
    in->Finish();
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_EQ(journal, (Journal{"InTransitionFinished", "S.On_UIOpenAnimationCompleted"}));

    journal.clear();
    screen->Hide(true);
    EXPECT_TRUE(out->IsRunning());
    EXPECT_TRUE(screen->GetGameObject()->ActiveSelf());
    out->Finish();
    // WhileHiding comes first here, since Hide returned before the transition ended; with
    // Hide(false) it comes last.
    EXPECT_EQ(journal, (Journal{"S.WhileHiding", "S.On_UIClose", "OutTransitionFinished"}));
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
}

TEST_F(AUIScreenControllerTest, PropertiesOfAnotherTypeAreRefusedWithTheirNamesAndChangeNothing) {
    auto* screen = MakeScreen<TestWindow>("S", &journal);
    screen->GetGameObject()->SetActive(false);
    // A copy of the shared pointer, not a reference, so the comparison below would notice a
    // swapped object.
    const auto original = screen->Properties();
    // Creation has already logged its hook; the journal must be empty for the check that the
    // refused Show ran none.
    journal.clear();
    EXPECT_FALSE(screen->AcceptsProperties(std::make_shared<Testing::OtherWindowProperties>().get()));
    screen->Show(std::make_shared<Testing::OtherWindowProperties>());
    EXPECT_TRUE(
        log.Contains("Properties passed have wrong type! (Tests.OtherWindowProperties instead of "
                     "Tests.TestWindowProperties)"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(screen->Properties(), original);
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    // Null is accepted, as are properties of the screen's own type.
    EXPECT_TRUE(screen->AcceptsProperties(nullptr));
    EXPECT_TRUE(screen->AcceptsProperties(std::make_shared<TestWindowProperties>().get()));
}

// Shows two property objects in turn; the second takes its values from the first, not from the
// original template.
TEST_F(AUIScreenControllerTest, WindowPropertiesTakeTheTemplatesValuesUnlessTheySuppressThem) {
    auto* screen = MakeScreen<TestWindow>("S");
    screen->Properties()->SetWindowQueuePriority(WindowPriority::ForceForeground);
    screen->Properties()->SetHideOnForegroundLost(false);
    screen->Properties()->SetIsPopup(true);
    screen->SetScreenId(::UI::ScreenId::SettingsPopup);

    // The assignment replaces only the WindowProperties part of the derived object. Since it
    // suppresses the template, ForceForeground, the popup flag and the SettingsPopup id must not
    // reach it.
    auto suppressing = std::make_shared<TestWindowProperties>();
    *static_cast<WindowProperties*>(suppressing.get()) =
        WindowProperties(WindowPriority::Enqueue, true, true);
    screen->Show(suppressing);
    EXPECT_EQ(screen->WindowPriority(), WindowPriority::Enqueue);
    EXPECT_TRUE(screen->HideOnForegroundLost());
    EXPECT_FALSE(screen->IsPopup()) << "the caller's own value";
    EXPECT_EQ(screen->ScreenId(), ::UI::ScreenId::None);

    // Asks for ForceForeground but does not suppress copying, so it ends up with Enqueue, the
    // value held by the properties shown just before.
    auto plain = std::make_shared<TestWindowProperties>();
    plain->SetIsPopup(false);
    plain->SetWindowQueuePriority(WindowPriority::ForceForeground);
    screen->Show(plain);  // takes over from the previous show's values
    EXPECT_EQ(screen->WindowPriority(), WindowPriority::Enqueue);
    EXPECT_TRUE(screen->HideOnForegroundLost());
    EXPECT_EQ(screen->Properties(), plain);
}

// The template's Tutorial replaces the caller's Blocker, while CurrencyPanel stays behind in the
// old properties object.
TEST_F(AUIScreenControllerTest, PanelsTakeOnlyTheTemplatesPriority) {
    auto* panel = MakeScreen<TestPanel>("P");
    panel->Properties()->SetPriority(PanelPriority::Tutorial);
    panel->SetScreenId(::UI::ScreenId::CurrencyPanel);
    auto props = std::make_shared<PanelProperties>();
    props->SetPriority(PanelPriority::Blocker);
    panel->Show(props);
    EXPECT_EQ(panel->Priority(), PanelPriority::Tutorial);
    EXPECT_EQ(panel->ScreenIdAsString(), "None") << "the screen id is not copied for panels";
}

class PanelWithoutProperties : public APanelController<> {
public:
    // Calls the base version directly, because the panel's override ignores null and would keep
    // the current properties.
    void DropProperties() { AUIScreenController::SetProperties(nullptr); }
};

TEST_F(AUIScreenControllerTest, APanelWithoutPropertiesHasPriorityNone) {
    auto* panel = Engine::GameObject::Create("P")->AddComponent<PanelWithoutProperties>();
    panel->DropProperties();
    EXPECT_EQ(panel->Priority(), PanelPriority::None);
    EXPECT_EQ(panel->ScreenIdAsString(), "None");
}

// Destroying the game object must raise the notice exactly once and run RemoveListeners; no show
// or hide hook may appear in the journal.
TEST_F(AUIScreenControllerTest, DestructionRaisesScreenDestroyedOnceAndDropsEveryListener) {
    auto* screen = MakeScreen<TestWindow>("S", &journal);
    int destroyed = 0;
    screen->ScreenDestroyed().Add([&](IUIScreenController*) { ++destroyed; });
    screen->CloseRequest().Add([](IUIScreenController*) {});
    Engine::DestroyImmediate(screen->GetGameObject());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(journal, (Journal{"S.AddListeners", "S.RemoveListeners"}));
}

}  // namespace
}  // namespace Vantor::UIFramework
