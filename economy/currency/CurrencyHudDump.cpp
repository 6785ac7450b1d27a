/*
 * Turns the state of the currency counters into short text for the interface dump. Registration
 * installs one describer per component name; each checks the real type of the component it is
 * given and then formats what the widget currently shows. Nothing is cached, so the text reflects
 * the moment of the dump.
 */
#include "economy/currency/CurrencyHudDump.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>

#include "economy/currency/CollectibleHudBase.h"
#include "economy/currency/MenuHealthCollectibleHud.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDump.h"
#include "ui/widgets/TimerText.h"

namespace UI::Currency {

namespace {

// Active in the hierarchy, so an object under a hidden parent counts as not shown.
bool Shown(const Engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

// The order of the checks sets the priority: the unlimited sign wins over the full label, and that
// over the timer. With "3" in the label, a visible timer and 201.4 s left, the seconds round to
// 201 and the result is "Lives(3, next in 201 s)".
std::string LivesForm(const MenuHealthCollectibleHud& lives) {
    const Widgets::TimerText* timer = lives.timerText.Get();
    const long seconds = timer != nullptr ? std::lround(timer->RemainingWaitTimeInSeconds()) : 0;
    const Engine::UI::TextLabel* number = lives.amountText.Get();
    const std::string count = number != nullptr ? number->Text() : std::string();
    if (Shown(lives.infinitySign.Get())) return fmt::format("Lives(unlimited, {} s)", seconds);
    if (Shown(lives.fullText.Get())) return fmt::format("Lives({}, full)", count);
    if (timer != nullptr && Shown(timer->GetGameObject()))
        return fmt::format("Lives({}, next in {} s)", count, seconds);
    return fmt::format("Lives({}, no timer)", count);
}

}  // namespace

void CurrencyHudDump::Register() {
    Engine::UI::UiDump::RegisterDescriber(
        "MenuHealthCollectibleHud", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* lives = dynamic_cast<const MenuHealthCollectibleHud*>(&component);
            // No value means that this describer has nothing to say about the component.
            if (lives == nullptr) return std::nullopt;
            return LivesForm(*lives);
        });
    Engine::UI::UiDump::RegisterDescriber(
        "CollectibleHudBase", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* counter = dynamic_cast<const CollectibleHudBase*>(&component);
            if (counter == nullptr) return std::nullopt;
            int flying = 0;
            // Adds up the items still to arrive over all running animations: two flights with 3
            // and 5 left give 8.
            for (const auto& [id, info] : counter->RunningAnimations()) flying += info->RemainingItemCount();
            return fmt::format("Counter(shown {}, target {}, flying {})", counter->CurrentAmount(),
                               std::llround(counter->TargetAmount()), flying);
        });
}

}  // namespace UI::Currency
