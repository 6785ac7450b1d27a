// The HUD widgets over a lost level: the target and timer widgets step forward, and the widgets shown
// once play began are on screen again after a continue.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/time/Time.h"
#include "gameplay/ui/widgets/HintWidget.h"
#include "gameplay/ui/widgets/LevelTimerWidget.h"
#include "gameplay/ui/widgets/TargetWidget.h"
#include "gameplay/ui/widgets/WidgetTestFixture.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Widgets {

namespace {

using GameSystem::RevovaZevuvi::UI::WidgetBase;
using Vantor::Utils::Signals;

// One widget to run a suite on. It holds a builder rather than a widget because each test needs
// its own, made under that test's window; timeScale is read by the focus test alone.
struct FocusCase {
    const char* name;
    std::function<WidgetBase*(Engine::Transform*)> build;
    float timeScale;
};

class WidgetFocusTest : public GameSystem::RevovaZevuvi::UI::Testing::WidgetTest,
                        public ::testing::WithParamInterface<FocusCase> {
protected:
    // The WidgetBase handlers for the pre-fail and the continue ignore their data, so null is
    // enough for them.
    static void PreFail() { Signals::Get<GameSystem::Gameplay::GameplayPreFailed>().Dispatch(nullptr); }
    static void Continue() { Signals::Get<GameSystem::Gameplay::GameplayContinued>().Dispatch(nullptr); }
    // The name has to equal the text of ScreenId::StoreArea, which IsStoreArea compares it with.
    static void Store(bool open) {
        if (open)
            Signals::Get<::UI::Common::RequestIndependentUIShow>().Dispatch("StoreArea", nullptr);
        else
            Signals::Get<::UI::Common::RequestIndependentUIHide>().Dispatch("StoreArea");
    }
};

TEST_P(WidgetFocusTest, FocusedHalfASecondAfterAPreFailAroundTheStoreAreaUntilTheContinue) {
    WidgetBase* widget = GetParam().build(window);
    // Prepare is enough to set up the focus listeners; the test needs neither Open nor Show.
    widget->Prepare();
    // At scale 0 game time stands still, so in those cases only a delay on real time can bring the
    // focus.
    Engine::Time::SetTimeScale(GetParam().timeScale);

    PreFail();
    // The two steps sit on either side of the 0.5 s delay: 0.45 s is still short of it, and
    // another 0.1 s makes 0.55 s.
    StepSeconds(0.45f);
    EXPECT_FALSE(widget->IsFocused());
    StepSeconds(0.1f);
    EXPECT_TRUE(widget->IsFocused()) << "on real time";
    EXPECT_EQ(widget->FocusCanvas()->EffectiveSortingOrder(), WidgetBase::FocusSortingOrder);

    Store(true);
    EXPECT_FALSE(widget->IsFocused());
    // Closing the store area focuses at once, without a second half-second wait.
    Store(false);
    EXPECT_TRUE(widget->IsFocused()) << "the level is still lost";
    Signals::Get<::UI::Common::RequestIndependentUIHide>().Dispatch("SomethingElse");
    EXPECT_TRUE(widget->IsFocused());

    Continue();
    EXPECT_FALSE(widget->IsFocused());
    // The continue cleared the lost flag, so closing the store area now has nothing to restore.
    Store(true);
    Store(false);
    EXPECT_FALSE(widget->IsFocused()) << "no longer lost";

    PreFail();
    // Disposing straight after the pre-fail kills the pending call; the 0.6 s that follow would
    // otherwise be long enough for it to run.
    widget->Dispose();
    StepSeconds(0.6f);
    EXPECT_FALSE(widget->IsFocused()) << "a disposed widget is not focused later";
}

// Each widget runs at time scale 1 and at 0. The target's type and colour play no part in its
// focus.
const FocusCase kFocusCases[] = {
    {"Target", [](Engine::Transform* parent) {
         return TargetWidget::Build(parent, GameSystem::RevovaZevuvi::ObjectType::Cat, Engine::Color::White());
     }, 1.0f},
    {"TargetPaused", [](Engine::Transform* parent) {
         return TargetWidget::Build(parent, GameSystem::RevovaZevuvi::ObjectType::Cat, Engine::Color::White());
     }, 0.0f},
    {"Timer", [](Engine::Transform* parent) { return LevelTimerWidget::Build(parent, 3); }, 1.0f},
    {"TimerPaused", [](Engine::Transform* parent) { return LevelTimerWidget::Build(parent, 3); }, 0.0f},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// which is why the paused cases have names of their own.
INSTANTIATE_TEST_SUITE_P(Widgets, WidgetFocusTest, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A separate suite with the same helpers, so that it can be instantiated with its own list of
// widgets.
class WidgetContinueTest : public WidgetFocusTest {};

// The fail popup's closing shows the window again, whose opening takes the widgets off; the continue
// that follows brings back the ones that were on when the level was lost, and only those.
TEST_P(WidgetContinueTest, AContinueBringsBackTheWidgetAsItWasAtThePreFail) {
    WidgetBase* widget = GetParam().build(window);
    SetHints(2);
    widget->Open();
    widget->Prepare();
    widget->Show();
    StepSeconds(1.0f);
    ASSERT_TRUE(widget->GetGameObject()->ActiveSelf());

    PreFail();
    StepSeconds(1.0f);
    // Stands for the window opening again behind the closing popup. It comes after the pre-fail,
    // which has already recorded the object as on.
    widget->Open();
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    Continue();
    EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());

    // Not shown yet when the level was lost (the intro still running): it stays off.
    widget->Dispose();
    // A second level on the same widget: Open leaves the object off, Prepare listens anew, and
    // without a Show the pre-fail records it as off.
    widget->Open();
    widget->Prepare();
    PreFail();
    widget->Open();
    Continue();
    // Had the record of the first pre-fail survived, this continue would have turned the object
    // on.
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
}

// No target widget here: this list holds the widgets expected to come back through a continue.
const FocusCase kContinueCases[] = {
    {"Hint", [](Engine::Transform* parent) { return HintWidget::Build(parent); }, 1.0f},
    {"Timer", [](Engine::Transform* parent) { return LevelTimerWidget::Build(parent, 3); }, 1.0f},
};

INSTANTIATE_TEST_SUITE_P(Widgets, WidgetContinueTest, ::testing::ValuesIn(kContinueCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace UI::Widgets
