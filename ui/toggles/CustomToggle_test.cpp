/*
 * Tests the toggles on a simulated screen, with frames and seconds stepped by hand. Make builds a
 * switch of the wanted class and points background, knob and values at it, so those members
 * describe the newest switch only. The tests then set values, swipe or tap, and compare the
 * recorded value events, the count of soft haptic pulses and the started clips, next to the alpha,
 * colour and position the tweens leave.
 */
#include "ui/toggles/CustomToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioTestFixture.h"
#include "core/haptics/HapticsTestCalls.h"
#include "engine/input/TouchScreen.h"
#include "engine/log/Log.h"
#include "engine/objects/Lifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTestTree.h"
#include "ui/toggles/CustomCheckbox.h"
#include "ui/toggles/CustomToggleWithCircle.h"
#include "ui/toggles/CustomVisualToggle.h"
#include "ui/toggles/ToggleHandler.h"

namespace UI::Toggles {
namespace {

using Engine::UI::Testing::MakeBox;

const Engine::Color kOn{0.0f, 1.0f, 0.0f, 1.0f};
const Engine::Color kOff{1.0f, 0.0f, 0.0f, 1.0f};

// Custom toggles at 100..300 x 100..200 on an 800x600 canvas: the toggle's own image, a background and
// a knob as children; sounds Click (on) and CoinGain (off).
class CustomToggleTest : public Audio::Testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Engine::Platform::SetScreenSize(800, 600);
        CreateManager();
        canvas = Engine::UI::Testing::MakeCanvas("Canvas");
    }

    template <class T>
    T* Make(bool isOn = false) {
        // The scope holds Awake back until Make returns, so the component finds its toggle already
        // set when it subscribes.
        Engine::Lifecycle::BuildScope build;
        Engine::GameObject* object = MakeBox("Switch", canvas->GetTransform(), {100, 100, 200, 100});
        auto* control = object->AddComponent<Engine::UI::Toggle>();
        control->SetTargetGraphic(object->GetComponent<Engine::UI::Image>());
        control->SetIsOnWithoutNotify(isOn);
        background = MakeBox("Background", object->GetTransform(), {0, 0, 200, 100})
                         ->GetComponent<Engine::UI::Image>();
        background->SetRaycastTarget(false);
        // 0.5 is neither end of the fade, so a test can tell an untouched background from a faded
        // one.
        background->SetColor(background->Color().WithAlpha(0.5f));
        knob = Engine::UI::Testing::RectOf(MakeBox("Knob", object->GetTransform(), {10, 10, 80, 80}, false));
        auto* custom = object->AddComponent<T>();
        custom->toggle = control;
        custom->backgroundImage = background;
        custom->toggleOnSound = Audio::AudioEnum::Click;
        custom->toggleOffSound = Audio::AudioEnum::CoinGain;
        // The list is shared by all switches of a test, so events of the previous one are dropped.
        values.clear();
        control->OnValueChanged().Add(this, "record", [this](bool isOn) { values.push_back(isOn); });
        return custom;
    }

    // A running total: tests take it before acting and compare the difference.
    static int SoftImpacts() { return ::Common::Testing::PresetsPlayed(::Common::HapticType::SoftImpact); }

    static Engine::UI::PointerEventData At(Engine::Vector2 position) {
        Engine::UI::PointerEventData event;
        event.position = position;
        return event;
    }

    // Calls the drag handlers directly, without the input router, so no press or click is
    // involved.
    static void Swipe(CustomToggle& toggle, Engine::Vector2 from, Engine::Vector2 by) {
        toggle.OnBeginDrag(At(from));
        toggle.OnDrag(At(from + by * 0.5f));
        toggle.OnEndDrag(At(from + by));
    }

    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::Image* background = nullptr;
    Engine::UI::UiRect* knob = nullptr;
    std::vector<bool> values;
};

// One swipe: its start value, its move and the value events it must cause; an empty list means no
// switch.
struct SwipeCase {
    const char* name;
    bool startsOn;
    Engine::Vector2 by;
    bool swipeEnabled;
    std::vector<bool> expectedValues;
};

TEST_F(CustomToggleTest, ASwipeSwitchesWhenLongEnoughAndMoreHorizontalThanVertical) {
    // The limit is 50 pixels: (50, 0) and (-40, 30) are exactly 50 long and pass, 49.9 does not.
    // (30, 40) is also 50 long but taller than wide, and (60, 60), about 84.9 long, fails because
    // its sides are equal. A right swipe on a switch that is on sets the same value, so no event
    // comes.
    const SwipeCase cases[] = {
        {"exactly the minimum to the right", false, {50, 0}, true, {true}},
        {"just short of it", false, {49.9f, 0}, true, {}},
        {"3-4-5 to the left", true, {-40, 30}, true, {false}},
        {"steeper than it is wide", false, {30, 40}, true, {}},
        {"exactly 45 degrees", false, {60, 60}, true, {}},
        {"to the right while on", true, {80, 0}, true, {}},
        {"swiping switched off", false, {80, 0}, false, {}},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CustomToggle* toggle = Make<CustomToggle>(c.startsOn);
        toggle->swipeEnabled = c.swipeEnabled;
        StepFrame();
        Swipe(*toggle, {150, 150}, c.by);
        EXPECT_EQ(values, c.expectedValues);
        // Each case builds its own switch in the same place, so the used one is deactivated first.
        toggle->GetGameObject()->SetActive(false);
    }
}

TEST_F(CustomToggleTest, ADragThroughTheRouterSwitchesWithoutTheClickFlippingItBack) {
    CustomToggle* toggle = Make<CustomToggle>();
    StepFrame();
    // 130 pixels to the right, pressed and released inside the switch, so the release could also
    // count as a click.
    ASSERT_TRUE(Engine::UI::UiDriver::Drag({120, 150}, {250, 150}, 6).Ok());
    StepFrames(10);
    EXPECT_EQ(values, (std::vector<bool>{true}));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(CustomToggleTest, OnlySwitchingOnFadesTheBackgroundInAndBothPulseTheHaptic) {
    // Make starts each switch on the opposite value, so the set is a real change and raises the
    // event.
    for (const bool switchOn : {true, false}) {
        SCOPED_TRACE(switchOn ? "on" : "off");
        CustomToggle* toggle = Make<CustomToggle>(!switchOn);
        StepFrame();
        const int impacts = SoftImpacts();
        toggle->SetIsOn(switchOn, false);
        EXPECT_EQ(SoftImpacts(), impacts + 1);
        // Switching on drops the alpha to 0 at once; switching off leaves Make's 0.5.
        EXPECT_FLOAT_EQ(background->Color().a, switchOn ? 0.0f : 0.5f);
        StepSeconds(0.1f);
        const float halfWay = background->Color().a;
        EXPECT_TRUE(switchOn ? halfWay > 0.0f && halfWay < 1.0f : halfWay == 0.5f) << halfWay;
        // 0.1 + 0.15 = 0.25 seconds is past the 0.2 second fade.
        StepSeconds(0.15f);
        EXPECT_FLOAT_EQ(background->Color().a, switchOn ? 1.0f : 0.5f);
        // The base class holds the sound fields but does not play them.
        EXPECT_TRUE(StartedClips().empty());
        toggle->GetGameObject()->SetActive(false);
    }
}

TEST_F(CustomToggleTest, AnInstantSetNotifiesNobodyAndSwitchingOnAgainMidFadeCompletesTheFade) {
    CustomToggle* toggle = Make<CustomToggle>();
    StepFrame();
    const int impacts = SoftImpacts();
    toggle->SetIsOn(true, true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(SoftImpacts(), impacts);
    EXPECT_FLOAT_EQ(background->Color().a, 0.5f);

    toggle->SetIsOn(false, true);
    toggle->SetIsOn(true, false);
    StepSeconds(0.1f);
    EXPECT_LT(background->Color().a, 1.0f);
    // Off does not touch the running fade. On sets the alpha to 0, then completes that fade, which
    // puts it at 1, so the new fade has nothing left to change.
    toggle->SetIsOn(false, false);
    toggle->SetIsOn(true, false);
    EXPECT_FLOAT_EQ(background->Color().a, 1.0f);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(background->Color().a, 1.0f);
}

TEST_F(CustomToggleTest, TheKnobSlidesOverItsTimeAndJumpsOnAnInstantSet) {
    auto* toggle = Make<CustomToggleWithCircle>();
    toggle->circleTransform = knob;
    // 10 is where Make put the knob, so the slide covers 100 units.
    toggle->circleOffPositionX = 10;
    toggle->circleOnPositionX = 110;
    StepFrame();
    toggle->SetIsOn(true, false);
    StepSeconds(0.1f);
    EXPECT_GT(knob->AnchoredPosition().x, 10.0f);
    EXPECT_LT(knob->AnchoredPosition().x, 110.0f);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, 110.0f);
    EXPECT_FLOAT_EQ(background->Color().a, 1.0f);

    // No time is stepped after this, so the checks prove a jump; y keeps the 10 it was built with.
    toggle->SetIsOn(false, true);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().y, 10.0f);
}

TEST_F(CustomToggleTest, TheVisualToggleColoursAndSoundsInsteadOfFadingTheBackground) {
    auto* toggle = Make<CustomVisualToggle>();
    Engine::GameObject* offLine = MakeBox("OffLine", toggle->GetTransform(), {0, 0, 10, 10}, false);
    Engine::UI::Image* second =
        MakeBox("Icon", toggle->GetTransform(), {0, 0, 10, 10})->GetComponent<Engine::UI::Image>();
    toggle->onColor = kOn;
    toggle->offColor = kOff;
    toggle->image = second;
    toggle->offLine = offLine;
    StepFrame();
    Engine::UI::Image* own = toggle->toggle->TargetImage();

    const int impacts = SoftImpacts();
    toggle->SetIsOn(true, true);
    EXPECT_TRUE(Engine::Color::Approximately(own->Color(), kOn));
    EXPECT_TRUE(Engine::Color::Approximately(second->Color(), kOn));
    EXPECT_FALSE(offLine->ActiveSelf());
    EXPECT_TRUE(StartedClips().empty());
    EXPECT_EQ(SoftImpacts(), impacts);

    toggle->SetIsOn(false, false);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"CoinGain"}));
    EXPECT_EQ(SoftImpacts(), impacts + 1);
    EXPECT_TRUE(offLine->ActiveSelf());
    StepSeconds(0.25f);
    EXPECT_TRUE(Engine::Color::Approximately(own->Color(), kOff));
    EXPECT_TRUE(Engine::Color::Approximately(second->Color(), kOff));
    // Switching on leaves the background alone: the base steps are not run.
    toggle->SetIsOn(true, false);
    // Make's 0.5 would be 0 here if the base hook ran.
    EXPECT_FLOAT_EQ(background->Color().a, 0.5f);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"CoinGain", "Click"}));
}

TEST_F(CustomToggleTest, TheCheckboxSoundsItsValueAndTheHandlerForwardsPresses) {
    Engine::GameObject* object = MakeBox("Checkbox", canvas->GetTransform(), {400, 100, 100, 100});
    // No build scope here, so Awake runs at once and the sounds are set after it; they are read
    // only when the value changes.
    auto* checkbox = object->AddComponent<CustomCheckbox>();
    checkbox->toggleOnSound = Audio::AudioEnum::Click;
    checkbox->toggleOffSound = Audio::AudioEnum::CoinGain;
    auto* handler = object->AddComponent<ToggleHandler>();
    std::vector<std::string> presses;
    handler->OnPointerDownEvent().Add(
        this, "down", [&](const Engine::UI::PointerEventData&) { presses.push_back("down"); });
    handler->OnPointerUpEvent().Add(this, "up",
                                    [&](const Engine::UI::PointerEventData&) { presses.push_back("up"); });
    StepFrame();
    // The centre of the 100x100 box at (400, 100). The first tap switches on, the second off.
    Engine::TouchScreen::Tap({450, 150});
    StepFrames(2);
    Engine::TouchScreen::Tap({450, 150});
    StepFrames(2);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"Click", "CoinGain"}));
    EXPECT_EQ(presses, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST_F(CustomToggleTest, ATemplateWithoutItsToggleSaysSoOnceAndNeverSwitches) {
    Engine::LogCapture log;
    Engine::GameObject* object = MakeBox("Broken", canvas->GetTransform(), {400, 100, 100, 100});
    // Without a build scope Awake runs inside AddComponent, so the error is there right away.
    auto* custom = object->AddComponent<CustomToggle>();
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The custom toggle Broken has no toggle"));
    custom->SetIsOn(true, false);
    // 80 pixels to the right is a valid swipe, so this gets as far as SetIsOn, which returns on
    // the missing toggle.
    Swipe(*custom, {400, 150}, {80, 0});
    custom->SetInteractable(true);
    EXPECT_FALSE(custom->IsOn());
    EXPECT_FALSE(custom->Interactable());
    EXPECT_EQ(custom->OnValueChanged(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1U);
}

}  // namespace
}  // namespace UI::Toggles
