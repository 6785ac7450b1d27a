/*
 * Checks the lives counter's time arithmetic and display, then the bar's slide and its presses.
 * The display tests set the cooldown and the fake lives status, refresh the counter by hand and
 * compare which parts are visible, the texts and the dump's short form. The panel tests step the
 * engine's time and click through the interface driver, so they cover the wiring made by the
 * template too.
 */
#include "economy/currency/MenuHealthCollectibleHud.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/signals/Signals.h"
#include "economy/currency/CurrencyHudDump.h"
#include "economy/currency/CurrencyHudTestFixture.h"
#include "engine/events/Subscription.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/signals/MenuSignals.h"
#include "ui/widgets/TimerText.h"

namespace UI::Currency {
namespace {

using GameSystem::Items::PlayerHealthRemoteConfigs;

struct RemainingCase {
    int64_t remaining;
    int64_t renewDuration;
    std::optional<int64_t> expected;
};

// Traces: -200 + 1800 = 1600, and 4000 - 2 * 1800 = 400. Only 0 and exactly one period become the
// whole period. The largest int64 is a multiple of 7, so that case expects 0, and adding a period
// to it before reducing would overflow.
TEST(CalculateRemainingTimeTest, BringsTheRemainingTimeIntoOnePeriod) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    for (const RemainingCase c :
         {RemainingCase{0, 1800, 1800}, RemainingCase{1800, 1800, 1800}, RemainingCase{200, 1800, 200},
          RemainingCase{-200, 1800, 1600}, RemainingCase{4000, 1800, 400},
          // Beyond 32 bits on the way: -10^9 + 6 * 10^10.
          RemainingCase{-1'000'000'000, 60, 20}, RemainingCase{kMax, 7, kMax % 7},
          RemainingCase{200, 0, std::nullopt}, RemainingCase{200, -5, std::nullopt}}) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(MenuHealthCollectibleHud::CalculateRemainingTime(c.remaining, c.renewDuration), c.expected);
    }
}

class LivesDisplayTest : public Testing::CurrencyHudTest {
protected:
    // The expectations fill these by position, so a change of order here silently changes their
    // meaning.
    struct Shown {
        bool full, timer, number, infinity, plus;
        bool operator==(const Shown&) const = default;
    };
    // Visibility is read through the hierarchy: a part also counts as hidden when one of its
    // parents is inactive.
    Shown Display() const {
        return {health->fullText->ActiveInHierarchy(),
                health->timerText->GetGameObject()->ActiveInHierarchy(),
                health->amountText->GetGameObject()->ActiveInHierarchy(),
                health->infinitySign->ActiveInHierarchy(), health->plus->ActiveInHierarchy()};
    }
    Engine::TimeSpan TimerLeft() const { return health->timerText->WaitUntil() - kNow; }
};

TEST_F(LivesDisplayTest, ShowsTheLivesWithTheNextLifesTimerFullOrUnlimited) {
    PlayerHealthRemoteConfigs::PlayerHealthCooldownInSeconds = 1800;
    lives->health = 3;
    lives->max = false;
    lives->remainingSeconds = 200;
    health->UpdateHud();
    EXPECT_EQ(Display(), (Shown{false, true, true, false, true}));
    EXPECT_EQ(health->amountText->Text(), "3");
    // The next life's timer runs one second longer than the 200 s reported; the unlimited
    // countdown below takes its 900 s unchanged.
    EXPECT_EQ(TimerLeft(), Engine::TimeSpan::FromSeconds(201));
    CurrencyHudDump::Register();
    EXPECT_NE(Engine::UI::UiDump::Dump().find("Lives(3, next in 201 s)"), std::string::npos);

    lives->health = 5;
    lives->max = true;
    health->UpdateHud();
    EXPECT_EQ(Display(), (Shown{true, false, true, false, false}));
    EXPECT_EQ(health->amountText->Text(), "5");

    // The lives are still at their maximum here, so this also proves that unlimited time takes
    // precedence over "full" and replaces the number with the infinity sign.
    lives->unlimitedSeconds = 900;
    health->UpdateHud();
    EXPECT_EQ(Display(), (Shown{false, true, false, true, false}));
    EXPECT_EQ(TimerLeft(), Engine::TimeSpan::FromSeconds(900));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(LivesDisplayTest, ACooldownOfZeroShowsTheLivesWithoutATimerAndOneErrorLine) {
    PlayerHealthRemoteConfigs::PlayerHealthCooldownInSeconds = 0;
    lives->health = 2;
    lives->max = false;
    lives->remainingSeconds = 40;
    health->UpdateHud();
    // The second refresh is deliberate: the error must be logged once, not on each refresh.
    health->UpdateHud();
    EXPECT_EQ(Display(), (Shown{false, false, true, false, true}));
    CurrencyHudDump::Register();
    EXPECT_NE(Engine::UI::UiDump::Dump().find("Lives(2, no timer)"), std::string::npos);
    EXPECT_EQ(health->amountText->Text(), "2");
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Lives cooldown of 0 s"));
}

using CurrencyPanelTest = Testing::CurrencyHudTest;

TEST_F(CurrencyPanelTest, TheBarSlidesInFromTheLeftAndOutToIt) {
    Engine::UI::UiRect* bar = panel->rect.Get();
    const float resting = bar->AnchoredPosition().x;
    panel->OpenAnimate();
    // Checked before any time passes: opening places the bar at its hidden x at once, then slides
    // it.
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, CurrencyPanel::kHiddenX);
    // Longer than the 0.3 s slide, so the tween has finished.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, resting);
    panel->CloseAnimate();
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, CurrencyPanel::kHiddenX);
}

TEST_F(CurrencyPanelTest, APressOnACounterNamesItsButtonType) {
    std::vector<Buttons::CustomButtonType> pressed;
    const Engine::Subscription clicks = Vantor::Utils::Signals::Get<::Common::ButtonClicked>().Subscribe(
        [&pressed](Buttons::CustomButtonType type) { pressed.push_back(type); });
    StepFrame();
    // The clicks aim at the icons, not at the areas that own the buttons, so a press on a
    // counter's child has to reach its area's button.
    for (const char* icon : {"HealthIcon", "GoldIcon"}) {
        const auto click = Engine::UI::UiDriver::Click(icon);
        ASSERT_TRUE(click) << click.error;
        StepFrames(3);
    }
    EXPECT_EQ(pressed, (std::vector{Buttons::CustomButtonType::CurrencyPanelHealthHud,
                                    Buttons::CustomButtonType::CurrencyPanelGoldHud}));
}

}  // namespace
}  // namespace UI::Currency
