/*
 * Builds buttons with their animations for the tests and keeps what their clicks cause. SetUp
 * makes the canvas, the subscription that fills `clicked` and the two tweens for press and
 * release; PressAndRelease wraps these in a new transition, and MakeButton puts that on a button.
 * A test then moves touches and frames forward and reads scale, sprite and haptic count through
 * the small helpers. The canvas is null until SetUp has run, so MakeButton without a parent
 * depends on it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/audio/AudioTestFixture.h"
#include "core/haptics/HapticsTestCalls.h"
#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/input/TouchScreen.h"
#include "engine/objects/Lifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestTree.h"
#include "ui/buttons/CustomButton.h"
#include "ui/signals/MenuSignals.h"
#include "ui/tweentransitions/BreathTransition.h"
#include "ui/tweentransitions/ScaleChangeTransition.h"

// Game buttons on an 800x600 canvas, pressed through the touch screen and the frame loop; the clicks that
// reached the signal bus, the sounds and the haptic presets are recorded.
namespace UI::Buttons::Testing {

class CustomButtonTest : public Audio::Testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Engine::Platform::SetScreenSize(800, 600);
        CreateManager();
        canvas = Engine::UI::Testing::MakeCanvas("Canvas");
        clicks_ = Vantor::Utils::Signals::Get<::Common::ButtonClicked>().Subscribe(
            [this](CustomButtonType type) { clicked.push_back(type); });
        press = Scale(0.8f);
        release = Scale(1.0f);
    }

    // The tween lasts 0.1 s, so a test that steps 0.2 s is past its end.
    static std::shared_ptr<TransitionSystem::ScaleChangeTransition> Scale(float target) {
        auto transition = std::make_shared<TransitionSystem::ScaleChangeTransition>();
        transition->targetScale = target;
        transition->duration = 0.1f;
        return transition;
    }

    // The duration is that of one loop: 0.25 s with 2 loops breathes for 0.5 s.
    static std::shared_ptr<TransitionSystem::BreathTransition> Breath(float duration, int loops) {
        auto breath = std::make_shared<TransitionSystem::BreathTransition>();
        breath->additionPercent = 0.1f;
        breath->duration = duration;
        breath->ease = Engine::Ease::Linear;
        breath->loopCount = loops;
        return breath;
    }

    // Each call makes a new transition, but the press and release tweens inside are the same
    // objects for all buttons of a test.
    std::unique_ptr<TransitionSystem::ButtonTransition> PressAndRelease(
        std::shared_ptr<TransitionSystem::ATweenTransition> idle = nullptr) const {
        auto transition = std::make_unique<TransitionSystem::ButtonTransition>();
        transition->downTransition = press;
        transition->upTransition = release;
        transition->idleTransition = std::move(idle);
        return transition;
    }

    // A button at `area` (pixels from the lower left of its parent) with an image background, built as a
    // template builder would: every field set before Awake.
    template <class TButton = CustomButton>
    TButton* MakeButton(const std::string& name, Engine::Rect area, Engine::Transform* parent = nullptr,
                        std::unique_ptr<TransitionSystem::ButtonTransition> transition = nullptr) {
        // Closes on return, after the fields are set. A caller that needs more fields set before
        // Awake, such as the idle interval, opens its own scope around this call.
        Engine::Lifecycle::BuildScope build;
        Engine::GameObject* object =
            Engine::UI::Testing::MakeBox(name, parent != nullptr ? parent : canvas->GetTransform(), area);
        // The box is expected to come with an Image: the pointer is used without a check, and
        // Background reads the same component later.
        auto* background = object->GetComponent<Engine::UI::Image>();
        background->SetSprite(defaultSprite);
        auto* button = object->AddComponent<TButton>();
        button->SetBackgroundGraphic(background);
        button->SetCustomButtonType(CustomButtonType::Settings);
        button->SetButtonTransition(std::move(transition));
        return button;
    }

    void Tap(Engine::Vector2 point) {
        Engine::TouchScreen::Tap(point);
        // The frames let the button handle the touch, so a test can check the result right after
        // the call.
        StepFrames(2);
    }

    static std::shared_ptr<Engine::Sprite> NamedSprite(std::string name) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = std::move(name);
        return sprite;
    }

    static float ScaleOf(const CustomButton& button) { return button.GetTransform()->LocalScale().x; }
    static Engine::UI::Image& Background(const CustomButton& button) {
        return *button.GetComponent<Engine::UI::Image>();
    }

    // A running count: take it before the action and compare the difference.
    static int SoftImpacts() { return ::Common::Testing::PresetsPlayed(::Common::HapticType::SoftImpact); }

    Engine::UI::Canvas* canvas = nullptr;
    std::vector<CustomButtonType> clicked;
    std::shared_ptr<TransitionSystem::ScaleChangeTransition> press;
    std::shared_ptr<TransitionSystem::ScaleChangeTransition> release;
    // Tests compare the sprites by pointer, so the two must be separate objects whatever their
    // names.
    std::shared_ptr<Engine::Sprite> defaultSprite = NamedSprite("Normal");
    std::shared_ptr<Engine::Sprite> disabledSprite = NamedSprite("Disabled");

private:
    // Declared last and therefore destroyed first, before the vector that its handler writes to.
    Engine::Subscription clicks_;
};

}  // namespace UI::Buttons::Testing
