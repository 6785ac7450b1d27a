#pragma once

#include <memory>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "features/Forward.h"

// The tournament, the wheel and the race. State changes carry the previous state, then the new one.
namespace Common {

// The player's tournament rank changed: the menu record to animate, the change record.
VANTOR_SIGNAL(Common, TournamentRankUpdated,
              std::shared_ptr<GameSystem::Data::MenuRewardDatas::MenuProgressData>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
VANTOR_SIGNAL(Common, TournamentStateChanged, GameSystem::Enum::TournamentState,
              GameSystem::Enum::TournamentState);
// A simulated opponent's score changed.
VANTOR_SIGNAL(Common, TournamentBotScoreChanged);
// The wheel's spin availability changed; the new state.
VANTOR_SIGNAL(Common, WheelSpinStateChanged, GameSystem::Modules::Wheel::WheelSpinState);
// The wheel popup started a spin.
VANTOR_SIGNAL(Common, WheelSpinUIStarted);
// The wheel's spin animation stopped.
VANTOR_SIGNAL(Common, WheelSpinUIFinished);
// A wheel prize is to be shown.
VANTOR_SIGNAL(Common, WheelRewardGiven, std::shared_ptr<GameSystem::Modules::Wheel::WheelPieceSaveItem>);
VANTOR_SIGNAL(Common, RaceStateChanged, GameSystem::Modules::Race::RaceState,
              GameSystem::Modules::Race::RaceState);
VANTOR_SIGNAL(Common, RaceStarted);
// The simulated opponents' race scores advanced.
VANTOR_SIGNAL(Common, RaceBotScoresUpdated);

}  // namespace Common
