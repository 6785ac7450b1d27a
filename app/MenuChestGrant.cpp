/*
 * Asks for the chests of the start option once the menu is first visited. The constructor hands
 * Grant to the visit watcher as a callback, and Grant sends two signals per chest, so the chest
 * features do the work and nothing is awarded here directly.
 */
#include "app/MenuChestGrant.h"

#include <fmt/format.h>

#include <memory>

#include "core/data/DiffInfo.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "engine/log/Log.h"
#include "engine/reflect/EnumMacro.h"

namespace Game {

namespace {

using GameSystem::ChestSystem::ChestType;
using GameSystem::Data::DiffInfo;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using Vantor::Utils::Signals;

// Why the chest is granted: the feature that awards a chest of that kind.
std::shared_ptr<DiffInfo> ReasonFor(ChestType type) {
    switch (type) {
        case ChestType::Level:
            return std::make_shared<DiffInfo>(DiffReason::level_chest, DiffReasonAction::level_chest_claimed);
        case ChestType::Star:
            return std::make_shared<DiffInfo>(DiffReason::star_chest, DiffReasonAction::star_chest_claimed);
        default:
            // Any other type, Medium for one, is booked as a daily reward.
            return std::make_shared<DiffInfo>(DiffReason::daily_reward,
                                              DiffReasonAction::daily_reward_claimed);
    }
}

}  // namespace

MenuChestGrant::MenuChestGrant(ChestGrantOption grant) : grant_(grant), visit_([this] { Grant(); }) {}

void MenuChestGrant::Grant() {
    // The signals go out in pairs: a count of 2 gives generate, show, generate, show. A count of
    // zero sends none, yet the line below is still logged.
    for (int32_t i = 0; i < grant_.count; ++i) {
        Signals::Get<::Common::GenerateGenericChest>().Dispatch(grant_.type, ReasonFor(grant_.type));
        Signals::Get<::Common::ChestToBeOpened>().Dispatch(grant_.type);
    }
    Engine::Log::Info(fmt::format("Chests granted at the first menu visit: {} {}",
                                  Engine::ToString(grant_.type), grant_.count));
}

}  // namespace Game
