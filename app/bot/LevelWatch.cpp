/*
 * Turns the game's signals into the counts and names of one LevelEvents record. The constructor
 * subscribes once, and each listener updates the record as its signal is dispatched, so nothing
 * has to be polled. The subscriptions stay in place when Reset replaces the record, and later
 * signals count towards the new level.
 */
#include "app/bot/LevelWatch.h"

#include <algorithm>

#include "core/signals/Signals.h"
#include "engine/reflect/EnumMacro.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"

namespace Game::Bot {

namespace {

using GameSystem::RevovaZevuvi::MapSystem::SelectableItem;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepName;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;
using Vantor::Utils::Signals;
namespace Gameplay = GameSystem::Gameplay;

}  // namespace

// Each listener captures this, so the watch must stay at its address while they are subscribed.
LevelWatch::LevelWatch() {
    listeners_.push_back(
        Signals::Get<Gameplay::HintUsed>().Subscribe([this](bool, SelectableItem*) { ++events_.hintsUsed; }));
    // A launch at three targets adds 3 here, whereas the combo rocket and finder listeners below
    // add 1 however many targets they are given.
    listeners_.push_back(Signals::Get<Gameplay::RocketUsed>().Subscribe(
        [this](const std::vector<SelectableItem*>& targets) { events_.rocketsUsed += static_cast<int>(targets.size()); }));
    listeners_.push_back(Signals::Get<Gameplay::ComboRocketUsed>().Subscribe(
        [this](const std::vector<SelectableItem*>&, Engine::Transform*) { ++events_.comboRockets; }));
    listeners_.push_back(Signals::Get<Gameplay::FinderUsed>().Subscribe(
        [this](const std::vector<SelectableItem*>&) { ++events_.findersUsed; }));
    listeners_.push_back(Signals::Get<Gameplay::ComboNumberRequested>().Subscribe(
        [this](int32_t count, Engine::Vector3) { SawCombo(count); }));
    listeners_.push_back(Signals::Get<Gameplay::ComboTextRequested>().Subscribe(
        [this](int32_t count, Engine::Vector3, GameSystem::RevovaZevuvi::ObjectType, bool) { SawCombo(count); }));
    // The save is read at the moment of the signal: a type marked as shown before the dispatch is
    // left out, one marked afterwards is already in the list.
    listeners_.push_back(Signals::Get<::Common::AdaptiveTutorialShown>().Subscribe([this](AdaptiveTutorialType type,
                                                                                         const auto&) {
        // The overlay shows nothing for a type already saved as shown.
        if (!GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData::IsAdaptiveTutorialShown(type))
            events_.tutorials.push_back(Engine::ToString(type));
    }));
    // The step may be null, so it is tested before its name is read. Repeats are not filtered:
    // each update carrying the hint step adds another entry.
    listeners_.push_back(Signals::Get<::Common::TutorialStepUpdated>().Subscribe([this](const auto& step) {
        if (step != nullptr && step->stepName == TutorialStepName::show_hint)
            events_.tutorials.push_back(Engine::ToString(step->stepName));
    }));
}

// Only a larger count replaces the top, so 4, 7, 2 leaves 7 until Reset.
void LevelWatch::SawCombo(int count) { events_.topCombo = std::max(events_.topCombo, count); }

}  // namespace Game::Bot
