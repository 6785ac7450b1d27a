/*
 * Signals a runner's input block or release using the id and flag copied at construction, so the
 * controller isn't needed here.
 */
#include "economy/rewards/RewardRunner.h"

#include <optional>

#include "core/signals/Signals.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::RewardSystem {

void RewardRunner::SetInputBlocked(bool block) const {
    if (blocking_)
        Vantor::Utils::Signals::Get<UI::Common::BlockUserInput>().Dispatch(std::optional<std::string>(id_),
                                                                           block);
}

}  // namespace UI::RewardSystem
