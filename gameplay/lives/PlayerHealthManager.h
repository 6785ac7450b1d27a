#pragma once

#include <cstdint>
#include <memory>

#include "core/Forward.h"
#include "core/managers/IManager.h"
#include "core/managers/ManagerBase.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace GameSystem::Managers {

// The player's lives (GlobalSaveData::Health) while the lives mode is on: regenerates lost lives one
// per cooldown on the device's clock, also across the time the game was closed, and answers the
// menus, popups and notifications. The lives change only through the economy requests, which the
// application object applies (with RenewPlayerHealth for granted lives).
class PlayerHealthManager : public ManagerBase<PlayerHealthManager>, public IManager {
public:
    // Starts the regeneration when the lives mode is on; it then runs for the manager's life.
    void OnRemoteConfigLoaded() override;
    void Initialize() override {}

    // Asks the application object, with the lives mode on, to take one life (no animation).
    static void ConsumeSingleHealth(std::shared_ptr<Data::DiffInfo> diff);
    // Adds the lives; when any was added, the next life is counted amount cooldowns later, or from now
    // once the lives are full. Whether any was added.
    static bool RenewPlayerHealth(int32_t amount, std::shared_ptr<Data::DiffInfo> diffInfo);
    // Unlimited lives for the minutes, from now or the end of a running period.
    static bool OnRequestInfinitePlayerHealth(int32_t durationInMinutes,
                                              std::shared_ptr<Data::DiffInfo> diffInfo);

    static int64_t CurrentHealth();
    static bool IsPlayerMaxHealth();
    static bool IsPlayerUnlimitedHealth();
    static Engine::DateTime InfiniteExpirationDate();
    // Whole seconds to the end of the unlimited period; 0 or less when none runs.
    static int64_t UnlimitedRemainingTime();
    static bool PlayerHasHealthOrUnlimited();
    // Whole seconds until the next life.
    static int64_t RemainingTime();
    static Engine::DateTime NextHealthDate();
    // Seconds until the lives are full, counting the life that an unfinished level started without
    // unlimited lives will cost.
    static int64_t GetRemainingSecondsToGainAllHealth();

    // One step of the regeneration: grants what the elapsed cooldowns earned and answers the seconds
    // to wait before the next step, never more than one cooldown (so a clock set back cannot hold the
    // lives for long) and 1 with a cooldown of 0 or less, which earns nothing.
    int64_t RegenerationPass();

private:
    Engine::Routine Regeneration();
    static void RequestLives(int32_t lives);

    Engine::RoutineHandle regeneration_;
    // Unlimited lives ran at the last step: their end is announced once.
    bool unlimitedHealthRan_ = false;
};

}  // namespace GameSystem::Managers
