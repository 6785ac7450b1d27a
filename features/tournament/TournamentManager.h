#pragma once

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "features/tournament/TournamentState.h"

namespace GameSystem::Modules::Tournament {

// A stand-in until "Tournament, race, collections and profile": the tournament stays locked and not
// eligible unless SetUnlocked and SetState move it; joinable and running follow the state as the
// feature's saved state will.
class TournamentManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    bool Locked() const { return !unlocked_; }
    bool IsTournamentJoinable() const {
        return state_ == Enum::TournamentState::RewardClaimed || state_ == Enum::TournamentState::NotStarted;
    }
    bool IsTournamentOnGoing() const { return state_ == Enum::TournamentState::OnGoing; }

    void SetUnlocked(bool unlocked) { unlocked_ = unlocked; }
    void SetState(Enum::TournamentState state) { state_ = state; }

private:
    bool unlocked_ = false;
    Enum::TournamentState state_ = Enum::TournamentState::NotEligible;
};

}  // namespace GameSystem::Modules::Tournament
