/*
 * Exercises UIFrame through the shared fixture: opening and closing windows and panels by id,
 * where their objects end up in the hierarchy, and how bad ids are met. Screens are added to the
 * frame first and then driven through its public calls, with results read from the active flags,
 * the parents and the captured log. Panel transitions are finished by hand, so a test can look at
 * the state between the start and the end of one. The last test goes without the fixture's frame
 * and builds a bare one.
 */
#include "ui/framework/UIFrame.h"

#include <gtest/gtest.h>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "ui/framework/layers/PanelUILayer.h"
#include "ui/framework/testing/FrameFixture.h"

namespace Vantor::UIFramework {
namespace {

class UIFrameTest : public Testing::FrameFixture {};

TEST_F(UIFrameTest, ShowScreenOpensWindowsAndShowsPanelsAndNamesAnUnknownId) {
    // The false makes this a plain window; AddWindow with true puts the window in the popup
    // container instead, as the blocker test shows.
    auto* home = AddWindow("HomeWindow", false);
    auto* currency = AddPanel("CurrencyPanel");
    EXPECT_TRUE(frame->ShowScreen("HomeWindow"));
    EXPECT_EQ(Current(), "HomeWindow");
    EXPECT_TRUE(frame->IsScreenOpened("HomeWindow"));
    EXPECT_TRUE(frame->ShowScreen("CurrencyPanel"));
    EXPECT_TRUE(currency->GetGameObject()->ActiveSelf());
    // Showing has two stages: the object is active at once, but the panel counts as open only
    // after Finish() ends its in-transition.
    EXPECT_FALSE(frame->IsPanelOpen("CurrencyPanel")) << "visible once its in-transition ends";
    dynamic_cast<Testing::ManualTransition*>(currency->AnimIn())->Finish();
    EXPECT_TRUE(frame->IsScreenOpened("CurrencyPanel"));
    EXPECT_EQ(Layer().WindowHistory().size(), 1u) << "a panel is no window";

    EXPECT_FALSE(frame->ShowScreen("Nowhere"));
    EXPECT_TRUE(log.Contains("Tried to open Screen id Nowhere but it's not registered as Window or Panel!"));
    EXPECT_FALSE(frame->IsScreenOpened("Nowhere"));
    // Closing an unknown id must simply return; an exception here would fail the test.
    frame->CloseScreen("Nowhere", true);
    static_cast<void>(home);
}

// The second argument of CloseScreen is false here, yet the out-transition still runs for a panel.
// The object has to stay active meanwhile, or the transition could not be seen.
TEST_F(UIFrameTest, ClosingAPanelAlwaysPlaysItsOutTransition) {
    auto* panel = AddPanel("CurrencyPanel");
    frame->ShowPanel("CurrencyPanel");
    dynamic_cast<Testing::ManualTransition*>(panel->AnimIn())->Finish();
    frame->CloseScreen("CurrencyPanel", false);
    EXPECT_TRUE(dynamic_cast<Testing::ManualTransition*>(panel->AnimOut())->IsRunning());
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
}

TEST_F(UIFrameTest, CurrentWindowIdIsEmptyWithAWarningWhenNoneIsOpen) {
    // The expected line is a warning, so the level is set to let warnings through to the log.
    Common::AppLog::SetLogLevel(Common::LogLevel::Warning);
    EXPECT_EQ(frame->GetCurrentWindowId(), "");
    EXPECT_TRUE(log.Contains("No window is currently open"));
    auto* home = AddWindow("HomeWindow", false);
    // GetCurrentWindowId reports the window's ScreenId, which this test sets itself; for screens
    // built from templates InstanceAndRegister in UISettings.cpp does it.
    home->SetScreenId(::UI::ScreenId::HomeWindow);
    frame->OpenWindow("HomeWindow");
    EXPECT_EQ(frame->GetCurrentWindowId(), "HomeWindow");
    frame->CloseCurrentWindow();
    EXPECT_EQ(Current(), "-");
}

// GetWindow and GetPanel throw for an unknown id, while closing, registering twice and
// unregistering a missing screen each only leave a log line. Callers of the lookups must therefore
// check the id first or be ready for std::out_of_range.
TEST_F(UIFrameTest, UnregisteredIdsRaiseOnlyInTheLookups) {
    EXPECT_THROW(frame->GetWindow("Nowhere"), std::out_of_range);
    EXPECT_THROW(frame->GetPanel("Nowhere"), std::out_of_range);
    frame->CloseWindow("Nowhere", true);
    EXPECT_TRUE(log.Contains(
        "[AUILayerController] Could not hide Screen ID Nowhere as it is not registered to this layer!"));
    auto* panel = AddPanel("CurrencyPanel");
    // AddPanel has already registered this id, so the second registration is the duplicate that
    // gets logged.
    frame->RegisterPanel("CurrencyPanel", panel);
    EXPECT_TRUE(
        log.Contains("[AUILayerController] Screen controller already registered for id: CurrencyPanel"));
    frame->UnregisterAll();
    EXPECT_FALSE(frame->IsScreenRegistered("CurrencyPanel"));
    frame->UnregisterPanel("CurrencyPanel", panel);
    EXPECT_TRUE(log.Contains("[AUILayerController] Screen controller not registered for id: CurrencyPanel"));
}

TEST_F(UIFrameTest, PanelsGoToTheContainerOfTheirPriority) {
    auto* panel = AddPanel("Tooltip", PanelPriority::InformationLayer);
    Engine::Transform* container = panel->GetTransform()->Parent();
    // The containers carry the names of the PanelPriority members, so the parent's name tells
    // which priority the panel was filed under.
    EXPECT_EQ(container->GetGameObject()->Name(), "InformationLayer");
    // Hiding a para-layer switches off the whole container, and with it whatever panels sit
    // inside.
    frame->HidePanelParaLayer(PanelPriority::InformationLayer);
    EXPECT_FALSE(container->GetGameObject()->ActiveSelf());
    frame->ShowPanelParaLayer(PanelPriority::InformationLayer);
    EXPECT_TRUE(container->GetGameObject()->ActiveSelf());

    // Properties that suppress the template's pick the container themselves.
    auto props = std::make_shared<PanelProperties>();
    props->SetSuppressPrefabProperties(true);
    props->SetPriority(PanelPriority::Blocker);
    // The panel was filed under InformationLayer when it was added; showing it with these
    // properties moves it to another parent.
    EXPECT_TRUE(frame->ShowPanel("Tooltip", props));
    EXPECT_EQ(panel->GetTransform()->Parent()->GetGameObject()->Name(), "Blocker");
}

TEST_F(UIFrameTest, BlockUserInputSwitchesTheBlockerAloneAndPopupsGoToTheirContainer) {
    Engine::GameObject* blocker = frame->InputBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->Name(), "InputBlocker");
    EXPECT_FALSE(blocker->ActiveSelf());
    // Above the windows and the HUD, below the popups: a queued popup stays pressable while it blocks.
    const int blockerIndex = blocker->GetTransform()->GetSiblingIndex();
    // Siblings draw in index order, later ones in front. BuildFrame creates the window layer, the
    // panel layer, the blocker and the popup layer in that order, and reordering those calls would
    // break these three checks.
    EXPECT_GT(blockerIndex, Layer().GetTransform()->GetSiblingIndex());
    EXPECT_GT(blockerIndex, frame->GetComponentInChildren<PanelUILayer>()->GetTransform()->GetSiblingIndex());
    EXPECT_LT(blockerIndex, Layer().PriorityParaLayer()->GetTransform()->GetSiblingIndex());
    frame->BlockUserInput(true);
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_TRUE(RaycasterOn()) << "independent of the transition block";
    frame->BlockUserInput(false);
    EXPECT_FALSE(blocker->ActiveSelf());

    auto* popup = AddWindow("SettingsPopup", true);
    EXPECT_EQ(popup->GetTransform()->Parent(), Layer().PriorityParaLayer()->GetTransform());
    auto* window = AddWindow("HomeWindow", false);
    EXPECT_EQ(window->GetTransform()->Parent(), Layer().GetTransform());
}

// Both missing layers are reported as soon as the component is added, before any call is made.
// After that, opening returns false and the current id is empty, so a frame without layers does
// not crash its callers.
TEST_F(UIFrameTest, AFrameWithoutLayersLogsAndRefusesEveryCall) {
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    auto* empty = bare->AddComponent<UIFrame>();
    EXPECT_TRUE(log.Contains("[UI Frame] UI Frame lacks Panel Layer!"));
    EXPECT_TRUE(log.Contains("[UI Frame] UI Frame lacks Window Layer!"));
    EXPECT_FALSE(empty->OpenWindow("HomeWindow"));
    EXPECT_FALSE(empty->ShowPanel("CurrencyPanel"));
    EXPECT_EQ(empty->GetCurrentWindowId(), "");
}

}  // namespace
}  // namespace Vantor::UIFramework
