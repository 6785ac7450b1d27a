/*
 * Runs the driver against a small tree with two buttons of the same name and a full-screen blocker
 * on a second canvas. The tests cover name lookup, the reason given for each obstacle, and waiting
 * for an obstacle to go. Clicks are counted by a component on the settings button, so a test sees
 * whether a tap really arrived.
 */
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {

namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;

class ClickCounter : public Component, public IPointerClickHandler {
public:
    int clicks = 0;

private:
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

// Switches its object off after a number of frames, as a closing transition would.
class HideAfterFrames : public Component {
public:
    int frames = 3;

private:
    void Update() override {
        // Equal to 0 on one update only: a start value of 3 switches the object off on the third.
        if (--frames == 0) GetGameObject()->SetActive(false);
    }
};

class UiDriverTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SetScreenSize(800, 600);
        canvas = MakeCanvas("UI");
        GameObject* settings = MakeBox("SettingsPopup", canvas->GetTransform(), {100, 100, 400, 300});
        close = MakeBox("CloseButton", settings->GetTransform(), {350, 250, 40, 40});
        counter = close->AddComponent<ClickCounter>();
        GameObject* shop = MakeBox("Shop", canvas->GetTransform(), {600, 0, 100, 100});
        // The second CloseButton makes the bare name ambiguous, while each stays reachable through
        // its parent's name.
        MakeBox("CloseButton", shop->GetTransform(), {0, 0, 20, 20});
        Canvas* blockers = MakeCanvas("Blockers", 100);
        // As large as the 800 by 600 screen, so it covers the settings button wherever that lies.
        blocker = MakeBox("InputBlocker", blockers->GetTransform(), {0, 0, 800, 600});
        // One frame runs before each test, so the driver does not query a tree that has never been
        // stepped.
        StepFrame();
    }

    Canvas* canvas = nullptr;
    GameObject* close = nullptr;
    GameObject* blocker = nullptr;
    ClickCounter* counter = nullptr;
};

}  // namespace

TEST_F(UiDriverTest, FindMatchesWholeNamesFromTheEndAndListsAmbiguousCandidates) {
    struct Case {
        const char* query;
        const char* path;  // of the object found, or the error
    };
    const std::vector<Case> cases = {
        {"SettingsPopup/CloseButton", "UI/SettingsPopup/CloseButton"},
        {"UI/Shop/CloseButton", "UI/Shop/CloseButton"},
        {"InputBlocker", "Blockers/InputBlocker"},
        {"CloseButton", "'CloseButton': ambiguous between UI/SettingsPopup/CloseButton, UI/Shop/CloseButton"},
        {"Popup/CloseButton", "'Popup/CloseButton': not found"},
        {"", "'': not a name or path of names"},
        {"UI//Shop", "'UI//Shop': not a name or path of names"},
    };
    for (const Case& c : cases) {
        const UiDriverResult result = UiDriver::Find(c.query);
        // One column serves both outcomes: the path when an object was found, the error text
        // otherwise.
        EXPECT_EQ(result ? UiDriver::PathOf(*result.object) : result.error, c.path) << c.query;
    }
}

TEST_F(UiDriverTest, ClickTapsOnlyWhatTheRayReachesAndNamesWhatStopsIt) {
    const UiDriverResult blocked = UiDriver::Click("SettingsPopup/CloseButton");
    EXPECT_EQ(blocked.error, "'SettingsPopup/CloseButton': blocked by InputBlocker");
    // A tap needs two frames, down and then up, so a tap queued by mistake would have been counted
    // by now.
    StepFrames(2);
    EXPECT_EQ(counter->clicks, 0);

    blocker->SetActive(false);
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // Raycasters are checked before the ray is cast, so the answer is the raycaster and not "no
    // raycast target".
    EXPECT_EQ(UiDriver::Click("SettingsPopup/CloseButton").error, "'SettingsPopup/CloseButton': raycaster off");
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    const UiDriverResult clicked = UiDriver::Click("SettingsPopup/CloseButton");
    EXPECT_TRUE(clicked) << clicked.error;
    EXPECT_EQ(clicked.object, close);
    StepFrames(2);
    EXPECT_EQ(counter->clicks, 1);

    close->SetActive(false);
    // Find also searches inactive objects, hence "not active" and not "not found".
    EXPECT_EQ(UiDriver::Click("SettingsPopup/CloseButton").error, "'SettingsPopup/CloseButton': not active");
}

TEST_F(UiDriverTest, WaitClickableStepsFramesUntilTheBlockerGoes) {
    // Nothing removes the blocker yet, so both frames are used up and the last reason is returned
    // with the count.
    EXPECT_EQ(UiDriver::WaitClickable("SettingsPopup/CloseButton", 2).error,
              "'SettingsPopup/CloseButton': blocked by InputBlocker after 2 frames");
    blocker->AddComponent<HideAfterFrames>()->frames = 3;
    // The limit of 5 leaves room for the three updates the blocker needs; the wait ends as soon as
    // the button is clickable.
    EXPECT_TRUE(UiDriver::WaitClickable("SettingsPopup/CloseButton", 5));
    EXPECT_FALSE(blocker->ActiveSelf());
}

}  // namespace Engine::UI
