/*
 * Checks the base widget's lifecycle through a probe subclass that counts one per-level signal and
 * its button presses, and that opens up the protected focus and input members. Each test builds
 * its probe under the fixture's window, then drives it with dispatched signals, a simulated click
 * or stepped time. Together they cover the listeners' two lifetimes, the button hook and the
 * cancelling of a delayed focus.
 */
#include "gameplay/ui/widgets/WidgetBase.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/data/gameplay/InputState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/ui/widgets/WidgetTestFixture.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/buttons/CustomButton.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using InputSystem::InputState;
using Vantor::Utils::Signals;

// Counts one per-level signal and the presses of its button.
class ProbeWidget : public WidgetBase {
public:
    int heard = 0;
    int presses = 0;

    // The base call comes first: on an already prepared widget it disposes the per-level
    // listeners, and would drop one added before it.
    void Prepare() override {
        WidgetBase::Prepare();
        ListenWhilePrepared(Signals::Get<Gameplay::HintAnimStarted>(), [this] { ++heard; });
    }
    void OnButtonClicked() override { ++presses; }

    using WidgetBase::Focus;
    using WidgetBase::FocusAfterRealDelay;
    using WidgetBase::InputState;
};

class WidgetBaseTest : public Testing::WidgetTest {
protected:
    ProbeWidget* MakeProbe(bool withButton) {
        Engine::Lifecycle::BuildScope scope;
        Engine::UI::Image* image = WidgetViews::AddImage("Probe", window, {100, 100});
        // A widget with a button takes presses on its own graphic.
        image->SetRaycastTarget(withButton);
        Engine::GameObject* object = image->GetGameObject();
        if (withButton) object->AddComponent<::UI::Buttons::CustomButton>();
        // The probe's Awake looks for a button on its own object, so the button is added before
        // it.
        auto* probe = object->AddComponent<ProbeWidget>();
        probe->SetFocusCanvas(WidgetViews::AddCanvas(*object));
        return probe;
    }
};

TEST_F(WidgetBaseTest, PrepareTwiceListensOnceAndDisposeEndsTheLevelsListeners) {
    ProbeWidget* probe = MakeProbe(false);
    probe->Prepare();
    probe->Prepare();
    EXPECT_TRUE(probe->IsPrepared());
    Signals::Get<Gameplay::HintAnimStarted>().Dispatch();
    // Two Prepare calls without the dispose between them would make this 2.
    EXPECT_EQ(probe->heard, 1);

    probe->Dispose();
    EXPECT_FALSE(probe->IsPrepared());
    Signals::Get<Gameplay::HintAnimStarted>().Dispatch();
    // The count stays at 1 because Dispose removed the listener before the second dispatch.
    EXPECT_EQ(probe->heard, 1);
}

TEST_F(WidgetBaseTest, OpenHidesTheInputStateIsKeptForLifeAndTheButtonCallsTheHook) {
    ProbeWidget* probe = MakeProbe(true);
    probe->Initialize(::UI::ScreenId::GameplayWindow);
    EXPECT_EQ(probe->ScreenId(), ::UI::ScreenId::GameplayWindow);
    // Paused differs from the initial Started, so reading it back shows that the signal arrived.
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Paused);
    EXPECT_EQ(probe->InputState(), InputState::Paused) << "heard without Prepare";

    probe->Open();
    EXPECT_FALSE(probe->GetGameObject()->ActiveSelf());
    // Open switched the object off, and it has to be on again to take the click.
    probe->GetGameObject()->SetActive(true);
    StepFrame();
    const Engine::UI::UiDriverResult click = Engine::UI::UiDriver::Click("Probe");
    // Stops here with the driver's own message if the click failed, as the press count would then
    // mean nothing.
    ASSERT_TRUE(click) << click.error;
    StepFrames(2);
    EXPECT_EQ(probe->presses, 1);

    probe->ChangeButtonInteractableState(false);
    EXPECT_FALSE(probe->Button()->Interactable());
    EXPECT_FALSE(MakeProbe(false)->Button()) << "no button, no hook";
}

TEST_F(WidgetBaseTest, FocusRaisesTheCanvasToOrder5AndADelayedFocusRunsOnRealTimeUntilDisposed) {
    ProbeWidget* probe = MakeProbe(false);
    probe->Focus();
    EXPECT_TRUE(probe->FocusCanvas()->OverrideSorting());
    EXPECT_EQ(probe->FocusCanvas()->EffectiveSortingOrder(), WidgetBase::FocusSortingOrder);

    struct Case {
        const char* name;
        // Runs 0.45 s into the 0.5 s delay, while the focus is still pending.
        std::function<void()> between;
        bool focused;
    };
    const Case cases[] = {
        {"plain", [] {}, true},
        {"disposed meanwhile", [probe] { probe->Dispose(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the focus left by the direct call above or by the previous case, so that each
        // case starts unfocused.
        probe->FocusCanvas()->SetOverrideSorting(false);
        probe->FocusAfterRealDelay(0.5f);
        StepSeconds(0.45f);
        EXPECT_FALSE(probe->IsFocused());
        c.between();
        // 0.45 s and 0.1 s make 0.55 s, just past the delay, so a focus that was not cancelled has
        // run by now.
        StepSeconds(0.1f);
        EXPECT_EQ(probe->IsFocused(), c.focused);
    }
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::UI
