/*
 * Checks which states a selectable passes to its transition, and what buttons and toggles show and
 * report as a result. Controls are built under one canvas and driven by simulated touches or
 * direct calls. Touches need frames to arrive, while setters such as SetInteractable and Select
 * run the transition at once, so their results are read without stepping. A recording button keeps
 * the exact sequence of transitions, which catches extra ones as well as missing ones.
 */
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {
namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;

// Records the transitions it is asked for.
class RecordingButton : public Button {
public:
    struct Step {
        SelectionState state;
        bool instant;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps;

protected:
    // Records first, then forwards, so the button still behaves as a plain one.
    void DoStateTransition(SelectionState state, bool instant) override {
        steps.push_back({state, instant});
        Button::DoStateTransition(state, instant);
    }
};

std::shared_ptr<Sprite> NamedSprite(std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

class SelectableTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SetScreenSize(800, 600);
        canvas = MakeCanvas("UI");
    }

    template <class T>
    T* Make(const std::string& name, Rect area, Transform* parent = nullptr) {
        // The scope lasts until the function returns, so the target graphic and the sprite are in
        // place by the time it closes.
        Lifecycle::BuildScope build;
        GameObject* object = MakeBox(name, parent != nullptr ? parent : canvas->GetTransform(), area);
        auto* control = object->AddComponent<T>();
        control->SetTargetGraphic(object->GetComponent<Image>());
        object->GetComponent<Image>()->SetSprite(normal);
        return control;
    }

    // The control's target graphic must be an image, as Make sets it up; an image without a sprite
    // reads "(none)".
    static std::string SpriteName(const Selectable& control) {
        const auto& sprite = control.TargetImage()->Sprite();
        return sprite ? sprite->name : "(none)";
    }

    Canvas* canvas = nullptr;
    std::shared_ptr<Sprite> normal = NamedSprite("Normal");
};

using Step = RecordingButton::Step;

TEST_F(SelectableTest, PressReleaseAndInteractableRunTheTransitionWithTheirStates) {
    auto* button = Make<RecordingButton>("Play", {100, 100, 200, 100});
    int clicks = 0;
    button->OnClick().Add(this, "count", [&] { ++clicks; });
    StepFrame();
    // Enabling runs the one transition so far, and it is the instant one.
    EXPECT_EQ(button->steps, (std::vector<Step>{{SelectionState::Normal, true}}));

    // Cleared so that the next comparison holds just the steps of this press and release.
    button->steps.clear();
    TouchScreen::Begin(0, {150, 150});
    StepFrame();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    TouchScreen::End(0);
    StepFrame();
    EXPECT_EQ(clicks, 1);
    // The press selects it; released it stays selected until another control takes a press.
    EXPECT_EQ(button->steps,
              (std::vector<Step>{{SelectionState::Pressed, false}, {SelectionState::Selected, false}}));

    // Placed at x 400 to 600, clear of the first button's 100 to 300, so the tap at 450 reaches
    // this one alone.
    auto* other = Make<RecordingButton>("Shop", {400, 100, 200, 100});
    StepFrame();
    button->steps.clear();
    TouchScreen::Tap({450, 150});
    StepFrames(2);
    // The first button was not touched: it goes back to Normal because the other one took the
    // selection from it.
    EXPECT_EQ(button->steps, (std::vector<Step>{{SelectionState::Normal, false}}));
    EXPECT_EQ(Selectable::CurrentSelected(), other);

    other->steps.clear();
    other->SetInteractable(false);
    // The button is still the selected one, but Disabled takes priority over Selected.
    EXPECT_EQ(other->steps, (std::vector<Step>{{SelectionState::Disabled, false}}));
    TouchScreen::Tap({450, 150});
    StepFrames(2);
    // The count stays at the one Disabled step, since a press on a control that is not
    // interactable returns before any transition.
    EXPECT_EQ(other->steps.size(), 1U);
}

TEST_F(SelectableTest, TheCanvasGroupsAboveDisableIt) {
    GameObject* panel = MakeBox("Panel", canvas->GetTransform(), {0, 0, 800, 600}, false);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* toggle = Make<Toggle>("Sound", {100, 100, 200, 100}, panel->GetTransform());
    StepFrame();
    group->SetInteractable(false);
    // Read with no frame in between: the group's change reaches the toggle at once.
    EXPECT_EQ(toggle->CurrentSelectionState(), SelectionState::Disabled);
    // The group blocks the toggle without touching its own flag, which is why it works again once
    // the group allows it.
    EXPECT_TRUE(toggle->Interactable());
    TouchScreen::Tap({150, 150});
    StepFrames(2);
    EXPECT_FALSE(toggle->IsOn());
    group->SetInteractable(true);
    TouchScreen::Tap({150, 150});
    StepFrames(2);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(SelectableTest, TheSpriteSwapShowsTheSelectedAndDisabledSpritesAndOtherwiseTheNormalOne) {
    auto* button = Make<Button>("Play", {100, 100, 200, 100});
    button->SetTransition(SelectableTransition::SpriteSwap);
    // The selected sprite comes first, then the disabled one, in the order of the struct's fields.
    button->SetSpriteState({NamedSprite("Selected"), NamedSprite("Disabled")});
    StepFrame();
    // The image already carries the normal sprite from Make, so that is the one kept for the
    // states without their own.
    EXPECT_EQ(SpriteName(*button), "Normal");
    button->SetInteractable(false);
    EXPECT_EQ(SpriteName(*button), "Disabled");
    button->SetInteractable(true);
    EXPECT_EQ(SpriteName(*button), "Normal");
    button->Select();
    EXPECT_EQ(SpriteName(*button), "Selected");
    // Clearing re-evaluates the control that lost the selection, which brings its normal sprite
    // back.
    Selectable::ClearSelection();
    EXPECT_EQ(SpriteName(*button), "Normal");
}

TEST_F(SelectableTest, AToggleFlipsOnAClickShowsItsCheckAndSetsSilentlyOnRequest) {
    auto* toggle = Make<Toggle>("Sound", {100, 100, 200, 100});
    GameObject* check = MakeBox("Check", toggle->GetTransform(), {0, 0, 20, 20});
    check->GetComponent<Image>()->SetRaycastTarget(false);
    toggle->SetGraphic(check->GetComponent<Image>());
    std::vector<bool> values;
    toggle->OnValueChanged().Add(this, "record", [&](bool isOn) { values.push_back(isOn); });
    StepFrame();
    // The check is hidden by its alpha, 0 while off and 1 while on.
    EXPECT_FLOAT_EQ(toggle->Graphic()->Color().a, 0.0f);

    TouchScreen::Tap({150, 150});
    StepFrames(2);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(toggle->Graphic()->Color().a, 1.0f);
    // The toggle is on already, so this raises no event; the next call turns it off silently. The
    // tap's `true` is therefore the single recorded value.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FLOAT_EQ(toggle->Graphic()->Color().a, 0.0f);
    EXPECT_EQ(values, (std::vector<bool>{true}));
    // The toggle is off but still Selected, because the earlier tap selected it and nothing has
    // taken the selection since.
    EXPECT_NE(UiDump::Dump().find("Sound [100 100 200 100] Image Toggle(off, Selected)"), std::string::npos)
        << UiDump::Dump();
}

}  // namespace
}  // namespace Engine::UI
