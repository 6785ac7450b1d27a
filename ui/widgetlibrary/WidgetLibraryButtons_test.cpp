/*
 * Drives the widget library's buttons and toggles with simulated touches and stepped frames, then
 * checks their scale, sprites, alpha, events and dump text. The fixture supplies a canvas, and
 * Make builds a control on it with a doubled scale and named sprites, so the sprite on show can be
 * told by its name. Where a widget reads its fields on creation, the test fills them inside a
 * BuildScope, which holds the creation callbacks back until it closes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/objects/Lifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiTestTree.h"
#include "ui/widgetlibrary/GenericButton.h"
#include "ui/widgetlibrary/GenericToggle.h"
#include "ui/widgetlibrary/ImageToggle.h"
#include "ui/widgetlibrary/NoThanksButton.h"
#include "ui/widgetlibrary/RewardedButton.h"
#include "ui/widgetlibrary/UpgradeButton.h"
#include "ui/widgetlibrary/WidgetLibraryDump.h"

namespace UI::Widgets {
namespace {

using Engine::UI::SelectionState;
using Engine::UI::Testing::MakeBox;

std::shared_ptr<Engine::Sprite> NamedSprite(std::string name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

// A missing sprite gets a readable name, so a failed comparison prints it instead of dereferencing
// null.
std::string NameOf(const std::shared_ptr<Engine::Sprite>& sprite) {
    return sprite ? sprite->name : "(none)";
}

// Controls at 100..300 x 100..200 of an 800x600 canvas, scaled 2 when created, with an image target.
class WidgetLibraryTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Platform::SetScreenSize(800, 600);
        canvas = Engine::UI::Testing::MakeCanvas("Canvas");
    }

    template <class T>
    T* Make(const std::string& name, bool interactable = true) {
        // Stays open until the return, so the control first wakes with its graphic, sprites and
        // interactable state in place.
        Engine::Lifecycle::BuildScope build;
        Engine::GameObject* object = MakeBox(name, canvas->GetTransform(), {100, 100, 200, 100});
        // A scale other than 1 shows whether a press factor multiplies the original scale: 0.92
        // must give 1.84, not 0.92.
        object->GetTransform()->SetLocalScale({2, 2, 2});
        auto* image = object->GetComponent<Engine::UI::Image>();
        image->SetSprite(NamedSprite("Original"));
        auto* control = object->AddComponent<T>();
        control->SetTargetGraphic(image);
        control->SetSpriteState({NamedSprite("Selected"), NamedSprite("Disabled")});
        control->SetInteractable(interactable);
        return control;
    }

    static float ScaleOf(const Engine::Component& control) { return control.GetTransform()->LocalScale().x; }
    static std::string SpriteName(const Engine::UI::Selectable& control) {
        return NameOf(control.TargetImage()->Sprite());
    }

    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(WidgetLibraryTest, AGenericButtonEasesTowardsItsPressScaleAndBackAndReportsItsId) {
    auto* button = Make<GenericButton>("Claim");
    button->buttonId = "claim";
    std::vector<std::string> clicked;
    // The click event belongs to the class, not to one button, which is why it carries the id.
    GenericButton::OnGenericButtonClicked().Add(this, "record",
                                                [&](const std::string& id) { clicked.push_back(id); });
    StepFrame();
    EXPECT_FLOAT_EQ(ScaleOf(*button), 2.0f);

    // The point lies inside the control, whose box starts at 100, 100.
    Engine::TouchScreen::Begin(0, {150, 150});
    StepFrame();
    // Taken after the first pressed frame, so the next check measures one known step whatever that
    // frame did.
    const float before = button->CurrentScaleFactor();
    // One frame at 20 per second of a 1/60 s frame: a third of the way left.
    StepFrame();
    // From a factor of 1, for example, one step would lead to 1 - 0.08 / 3, about 0.973.
    EXPECT_NEAR(button->CurrentScaleFactor(), before + (0.92f - before) / 3.0f, 1e-5f);
    // With a third of the distance covered per frame, 30 frames leave about 5 millionths of it,
    // far below the tolerance.
    StepSeconds(0.5f);
    EXPECT_NEAR(ScaleOf(*button), 2.0f * 0.92f, 1e-4f);
    EXPECT_EQ(SpriteName(*button), "Original");
    Engine::TouchScreen::End(0);
    StepSeconds(0.5f);
    EXPECT_NEAR(ScaleOf(*button), 2.0f, 1e-4f);
    EXPECT_EQ(clicked, (std::vector<std::string>{"claim"}));
}

// One transition starting from a factor of 0.5: the aim it must set and the factor that must be
// applied right after it.
struct PressCase {
    SelectionState state;
    bool instant;
    float expectedTarget;
    float expectedCurrent;
};

TEST_F(WidgetLibraryTest, OnlyThePressedStateAimsBelowOneAndAnInstantTransitionAppliesTheAim) {
    const PressCase cases[] = {
        {SelectionState::Normal, false, 1.0f, 0.5f},   {SelectionState::Highlighted, false, 1.0f, 0.5f},
        {SelectionState::Pressed, false, 0.92f, 0.5f}, {SelectionState::Selected, false, 1.0f, 0.5f},
        {SelectionState::Disabled, false, 1.0f, 0.5f}, {SelectionState::Pressed, true, 0.92f, 0.92f},
        {SelectionState::Disabled, true, 1.0f, 1.0f},
    };
    Engine::Transform& transform = *MakeBox("Scaled", canvas->GetTransform(), {0, 0, 10, 10})->GetTransform();
    transform.SetLocalScale({2, 2, 2});
    for (const PressCase& c : cases) {
        SCOPED_TRACE(Engine::ToString(c.state) + (c.instant ? " instant" : ""));
        PressScale scale;
        scale.Capture(transform);
        // 0.5 is neither of the two possible aims, so a transition that is not instant is
        // recognised by leaving it in place.
        scale.Apply(transform, 0.5f);
        scale.OnState(transform, c.state, GenericButton::kPressScaleFactor, c.instant);
        EXPECT_FLOAT_EQ(scale.Target(), c.expectedTarget);
        EXPECT_FLOAT_EQ(scale.Current(), c.expectedCurrent);
        EXPECT_FLOAT_EQ(transform.LocalScale().y, 2.0f * c.expectedCurrent);
        // The next case captures the scale anew. Left at 1, which is 2 * 0.5, it would become that
        // case's base and halve its results.
        transform.SetLocalScale({2, 2, 2});
    }
}

TEST_F(WidgetLibraryTest, AGenericButtonKeepsItsSpriteAndJumpsOnAnInstantTransition) {
    auto* button = Make<GenericButton>("Claim");
    // Sprite swapping is on and a disabled sprite is set, yet the button has to keep its original
    // when it is disabled below.
    button->SetTransition(Engine::UI::SelectableTransition::SpriteSwap);
    StepFrame();
    button->SetInteractable(false);
    EXPECT_EQ(SpriteName(*button), "Original");
    // The factor applies to the scale of 2 the button was created with, hence 1.
    button->UpdateScaleFactor(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(*button), 1.0f);
    // Enabling runs the instant transition of the normal state.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_FLOAT_EQ(button->CurrentScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(*button), 2.0f);
}

TEST_F(WidgetLibraryTest, TheRewardedShineSweepsOnceEveryTwoSecondsAndRestsAtZeroWhenDisabled) {
    auto* button = Make<RewardedButton>("Watch");
    button->buttonId = "watch";
    auto* shine = button->GetGameObject()->AddComponent<Engine::UI::ShineEffect>();
    StepFrame();
    const float start = shine->Location();
    StepSeconds(1.0f);
    // A sweep takes two seconds, so one second moves the shine by half. The tolerance leaves room
    // for a frame or two, each worth about 0.008.
    EXPECT_NEAR(shine->Location(), start + 0.5f, 0.02f);
    StepSeconds(1.0f);
    // A full period brings the location back to where it was first read.
    EXPECT_NEAR(shine->Location(), start, 0.02f);
    button->SetInteractable(false);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(shine->Location(), 0.0f);
    // The describer has to be registered before the dump, or the control's short form would be
    // absent from the text.
    WidgetLibraryDump::Register();
    // The box of 200 x 100 is dumped as 400 x 200 because of the scale of 2.
    EXPECT_NE(Engine::UI::UiDump::Dump().find(
                  "Watch [100 100 400 200] Image RewardedButton(\"watch\", Disabled) Shine(0.00)"),
              std::string::npos)
        << Engine::UI::UiDump::Dump();
}

// Delay, duration and checkAt are in seconds, with checkAt counted from PlayFadeIn.
struct FadeCase {
    const char* name;
    float delay;
    float duration;
    float checkAt;
    float expectedAlpha;
    bool expectedInteractable;
};

TEST_F(WidgetLibraryTest, TheNoThanksButtonFadesInAfterItsDelayAndAZeroDurationShowsItAtOnce) {
    // Half way means 1.5 s: the delay of 1 s is over and half of the 1 s fade has run. The group
    // becomes interactable only when the fade is complete.
    const FadeCase cases[] = {
        {"before the delay", 1.0f, 1.0f, 0.5f, 0.0f, false},
        {"half way", 1.0f, 1.0f, 1.5f, 0.5f, false},
        {"done", 1.0f, 1.0f, 2.1f, 1.0f, true},
        {"zero duration, no delay, at once", 0.0f, 0.0f, 0.0f, 1.0f, true},
        {"zero duration, waiting for the delay", 1.0f, 0.0f, 0.5f, 0.0f, false},
        {"zero duration, delay passed", 1.0f, 0.0f, 1.1f, 1.0f, true},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* object = MakeBox("NoThanks", canvas->GetTransform(), {100, 100, 200, 100});
        auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
        auto* button = object->AddComponent<NoThanksButton>();
        button->parentCanvasGroup = group;
        button->fadeInDelay = c.delay;
        button->fadeInDuration = c.duration;
        // Called by hand because the fields above were filled after the button had been added.
        button->PlayFadeIn();
        // With checkAt at 0 no frame runs, so the button must be fully shown by the time
        // PlayFadeIn returns.
        if (c.checkAt > 0.0f) StepSeconds(c.checkAt);
        // One frame of 1/60 s moves a one-second fade by about 0.017, which the tolerance covers.
        EXPECT_NEAR(group->Alpha(), c.expectedAlpha, 0.03f);
        EXPECT_EQ(group->Interactable(), c.expectedInteractable);
        // Removes the box at once, so the next case starts without the previous button on the
        // canvas.
        Engine::DestroyImmediate(object);
    }
}

TEST_F(WidgetLibraryTest, ANoThanksButtonHidesWhenCreatedUnlessItsDurationIsZero) {
    for (const float duration : {1.0f, 0.0f}) {
        SCOPED_TRACE(duration);
        // Declared outside the block because the checks run after the scope has closed and the
        // button has woken.
        Engine::UI::CanvasGroup* group = nullptr;
        {
            // The duration decides what the button does on waking, so it has to be set before this
            // scope ends.
            Engine::Lifecycle::BuildScope build;
            Engine::GameObject* object = MakeBox("NoThanks", canvas->GetTransform(), {100, 100, 200, 100});
            group = object->AddComponent<Engine::UI::CanvasGroup>();
            auto* button = object->AddComponent<NoThanksButton>();
            button->parentCanvasGroup = group;
            button->fadeInDuration = duration;
        }
        EXPECT_FLOAT_EQ(group->Alpha(), duration > 0.0f ? 0.0f : 1.0f);
        EXPECT_EQ(group->Interactable(), duration <= 0.0f);
    }
}

TEST_F(WidgetLibraryTest, AnUpgradeButtonRestoresTheIconsItWasCreatedWith) {
    auto* control = Make<Engine::UI::Button>("Upgrade");
    Engine::GameObject* object = control->GetGameObject();
    auto* upgradeIcon =
        MakeBox("UpgradeIcon", object->GetTransform(), {0, 0, 10, 10})->GetComponent<Engine::UI::Image>();
    auto* currencyIcon =
        MakeBox("CurrencyIcon", object->GetTransform(), {0, 0, 10, 10})->GetComponent<Engine::UI::Image>();
    // The icons get their sprites before the upgrade button exists, since it remembers what they
    // show when it wakes.
    upgradeIcon->SetSprite(NamedSprite("Arrow"));
    currencyIcon->SetSprite(NamedSprite("Coin"));
    auto* price = Engine::GameObject::Create<Engine::UI::UiRect>("Price", object->GetTransform())
                      ->AddComponent<Engine::UI::TextLabel>();
    UpgradeButton* upgrade = nullptr;
    {
        // Without the scope the button could wake before its image references are set and would
        // have no originals to restore.
        Engine::Lifecycle::BuildScope build;
        upgrade = object->AddComponent<UpgradeButton>();
        upgrade->button = control;
        upgrade->currencyText = price;
        upgrade->upgradeIconImage = upgradeIcon;
        upgrade->currencyIconImage = currencyIcon;
        upgrade->upgradeIconDisabledSprite = NamedSprite("ArrowGrey");
        upgrade->currencyIconDisabledSprite = NamedSprite("CoinGrey");
    }

    upgrade->SetCurrency(1250);
    EXPECT_EQ(price->Text(), "1250");
    // A sprite set after creation must not count as the original: enabling brings back Arrow, not
    // Later.
    upgradeIcon->SetSprite(NamedSprite("Later"));
    upgrade->SetEnabled(false);
    EXPECT_FALSE(control->Interactable());
    EXPECT_EQ(NameOf(upgradeIcon->Sprite()), "ArrowGrey");
    EXPECT_EQ(NameOf(currencyIcon->Sprite()), "CoinGrey");
    upgrade->SetEnabled(true);
    EXPECT_TRUE(upgrade->IsEnabled());
    EXPECT_TRUE(control->Interactable());
    EXPECT_EQ(NameOf(upgradeIcon->Sprite()), "Arrow");
    EXPECT_EQ(NameOf(currencyIcon->Sprite()), "Coin");
}

TEST_F(WidgetLibraryTest, AToggleFirstShownDisabledTakesItsOriginalSpriteAtThatFirstTransition) {
    // Disabled from the start, so the first transition already replaces the sprite. The original
    // has to be remembered before that, or the toggle would keep Disabled for good.
    auto* toggle = Make<GenericToggle>("Music", false);
    StepFrame();
    EXPECT_EQ(SpriteName(*toggle), "Disabled");
    EXPECT_EQ(NameOf(toggle->OriginalSprite()), "Original");
    toggle->SetInteractable(true);
    EXPECT_EQ(SpriteName(*toggle), "Original");
    Engine::TouchScreen::Begin(0, {150, 150});
    StepSeconds(0.5f);
    EXPECT_NEAR(ScaleOf(*toggle), 2.0f * 0.92f, 1e-4f);
    Engine::TouchScreen::End(0);
    StepSeconds(0.5f);
    EXPECT_NEAR(ScaleOf(*toggle), 2.0f, 1e-4f);
    // The press and release switched the toggle on, but unlike ImageToggle it does not change to
    // its selected sprite.
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(SpriteName(*toggle), "Original");
}

TEST_F(WidgetLibraryTest, AnImageToggleShowsTheSelectedSpriteWhileOnAndTheDisabledOneWhileDisabled) {
    auto* toggle = Make<ImageToggle>("Tab");
    StepFrame();
    EXPECT_EQ(SpriteName(*toggle), "Original");
    std::vector<std::string> shownAtChange;
    // Records the sprite at the moment of the event, which proves that listeners find it already
    // changed.
    toggle->OnValueChanged().Add(this, "record", [&](bool) { shownAtChange.push_back(SpriteName(*toggle)); });
    Engine::TouchScreen::Tap({150, 150});
    StepFrames(2);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(shownAtChange, (std::vector<std::string>{"Selected"}));
    EXPECT_EQ(SpriteName(*toggle), "Selected");
    // The toggle is still on here, so this shows that the disabled sprite takes precedence over
    // the selected one.
    toggle->SetInteractable(false);
    EXPECT_EQ(SpriteName(*toggle), "Disabled");
    toggle->SetInteractable(true);
    // The sprite has to follow the value even when no event is sent.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(SpriteName(*toggle), "Original");
}

}  // namespace
}  // namespace UI::Widgets
