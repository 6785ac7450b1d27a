/*
 * Chooses between three displays of the player's lives and feeds the countdown that goes with
 * them. Everything meets in UpdateHud, which runs when the object is enabled, when unlimited lives
 * time out, when the remote config has loaded and when an item animation completes. It reads
 * livesStatus afresh each time and keeps no copy of the lives, so a repeated call does no harm.
 * CalculateRemainingTime turns the reported seconds into a countdown within one cooldown period,
 * and ShowLives sets the widgets for the limited displays.
 */
#include "economy/currency/MenuHealthCollectibleHud.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/localization/LocalizationHelper.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/numbers/CheckedMath.h"
#include "engine/objects/GameObject.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/TextLabel.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/utilities/TimeManager.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/widgets/TimerText.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::Currency {

namespace {

using Vantor::Utils::Signals;

constexpr const char* kTag = "MenuHealthCollectibleHud";

// Does nothing for a reference whose object is not set or is gone, so a layout may lack some of
// these parts.
void SetShown(const Engine::WeakRef<Engine::GameObject>& object, bool shown) {
    if (auto* target = object.Get()) target->SetActive(shown);
}

// "1h 30m": hours of a day, minutes and seconds, each part above 0.
std::string DurationText(int minutes) {
    const Engine::TimeSpan span = Engine::TimeSpan::FromMinutes(minutes);
    using ::Common::Localization::LocalizationHelper;
    std::string text;
    if (span.Hours() > 0) text += fmt::format("{0}{1}", span.Hours(), LocalizationHelper::HourShortSuffix());
    if (span.Minutes() > 0)
        text += fmt::format(" {0}{1}", span.Minutes(), LocalizationHelper::MinuteShortSuffix());
    if (span.Seconds() > 0)
        text += fmt::format(" {0}{1}", span.Seconds(), LocalizationHelper::SecondShortSuffix());
    return text;
}

}  // namespace

Engine::Transform* MenuHealthCollectibleHud::Container() const {
    Engine::GameObject* container = Vantor::UIFramework::UIFrameHelper::GetUIFrameHealthAnimContainer();
    return container != nullptr ? container->GetTransform() : nullptr;
}

void MenuHealthCollectibleHud::Awake() {
    MenuCollectibleHudBase::Awake();
    // The end of unlimited lives has to trigger a refresh, since nothing here polls the status.
    Subscribe(Signals::Get<::Common::UnlimitedHealthTimedOut>(), [this] { UpdateHud(); });
    if (auto* remote = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig())
        loadingToken_ = Subscribe(remote->OnLoadingCompleted, [this] {
            // Only the first completed loading refreshes the counter. The token is a member
            // because the handler needs it after Subscribe has returned it.
            Unsubscribe(loadingToken_);
            UpdateHud();
        });
    OnAnimComplete.Add(this, &MenuHealthCollectibleHud::OnAnimCompleted);
}

void MenuHealthCollectibleHud::OnEnable() {
    UpdateHud();
}

void MenuHealthCollectibleHud::OnAnimCompleted(const std::string&) {
    UpdateHud();
}

// The absolute product of both values is a multiple of the period and at least as large as the
// remaining time, so adding it makes a negative value non-negative without changing its place in
// the period. For -200 and 1800 that is 360000 - 200 = 359800, and the remainder is 1600; 4000
// gives 400.
std::optional<int64_t> MenuHealthCollectibleHud::CalculateRemainingTime(int64_t remainingTime,
                                                                        int64_t renewDuration) {
    // Must come first: the remainder below would divide by zero.
    if (renewDuration <= 0) return std::nullopt;
    if (remainingTime == renewDuration || remainingTime == 0) return renewDuration;
    const int64_t spread = Engine::Numbers::SaturatingMultiply(remainingTime, renewDuration);
    // The absolute value of INT64_MIN does not fit in 64 bits, and a saturated product can be
    // exactly that, so it is replaced by the maximum.
    const int64_t magnitude = spread == INT64_MIN ? INT64_MAX : std::llabs(spread);
    return Engine::Numbers::SaturatingAdd(remainingTime, magnitude) % renewDuration;
}

// Covers the displays with a visible number. It reads livesStatus without a check, so the caller
// must have made sure there is one, as UpdateHud does.
void MenuHealthCollectibleHud::ShowLives(bool full, bool withTimer) {
    SetShown(fullText, full);
    ::UI::Common::UIExtensions::SetShown(timerText.Get(), withTimer);
    ::UI::Common::UIExtensions::SetShown(amountText.Get(), true);
    SetShown(infinitySign, false);
    SetShown(plus, !full);
    SetCurrentAmount(livesStatus->CurrentHealth());
}

void MenuHealthCollectibleHud::UpdateHud() {
    if (!livesStatus) return;
    const Engine::DateTime now = Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::GetSystemTime();
    const int64_t unlimited = livesStatus->UnlimitedRemainingTime();
    // Unlimited lives are tested before full ones, so a player who has both sees the countdown and
    // the infinity sign, not the number.
    if (unlimited > 0) {
        SetShown(fullText, false);
        ::UI::Common::UIExtensions::SetShown(timerText.Get(), true);
        ::UI::Common::UIExtensions::SetShown(amountText.Get(), false);
        if (auto* timer = timerText.Get())
            timer->SetWaitUntil(now.AddSeconds(static_cast<double>(unlimited)));
        SetShown(infinitySign, true);
        SetShown(plus, false);
        return;
    }
    if (livesStatus->IsPlayerMaxHealth()) {
        ShowLives(true, false);
        return;
    }
    const int32_t cooldown = GameSystem::Items::PlayerHealthRemoteConfigs::PlayerHealthCooldownInSeconds;
    const std::optional<int64_t> nextLife = CalculateRemainingTime(livesStatus->RemainingTime(), cooldown);
    if (!nextLife) {
        // No period to count down in: the lives alone.
        if (!cooldownErrorReported_)
            ::Common::AppLog::Error(
                fmt::format("Lives cooldown of {} s: the lives counter shows no timer", cooldown), kTag);
        // Stays set for the component's lifetime, so repeated refreshes with a bad cooldown log a
        // single line.
        cooldownErrorReported_ = true;
        ShowLives(false, false);
        return;
    }
    ShowLives(false, true);
    // The countdown ends one second after the computed time: 200 s left sets the timer 201 s
    // ahead.
    if (auto* timer = timerText.Get())
        timer->SetWaitUntil(now.AddSeconds(static_cast<double>(*nextLife + 1)));
}

// Moves only the end of the countdown; it shows or hides nothing, and the next UpdateHud that
// shows a timer sets the end again.
void MenuHealthCollectibleHud::SetInfiniteTimer(Engine::DateTime waitUntil) {
    if (auto* timer = timerText.Get()) timer->SetWaitUntil(waitUntil);
}

// There is no count to animate, so the completion runs at once and whoever waits for it can go on.
void MenuHealthCollectibleHud::SetAmountWithAnim(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

// The amount is a number of minutes here, not of lives, so 90 is announced as one hour and thirty
// minutes.
void MenuHealthCollectibleHud::NotifyCollectedAmount(int amount, Engine::Vector3 position,
                                                     Engine::Vector2 offset) {
    ShowNotice(DurationText(amount), position, offset);
}

}  // namespace UI::Currency
