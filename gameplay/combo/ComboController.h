#pragma once

#include <cstdint>

#include "core/data/gameplay/ObjectType.h"
#include "engine/events/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "gameplay/effects/ParticleType.h"

namespace Engine {
class Component;
}

namespace GameSystem::RevovaZevuvi::MapSystem {
class SelectableItem;
}

namespace GameSystem::RevovaZevuvi::ComboSystem {

// Counts the chain of quick finds: a find within the reset wait of the previous one, with no mistake
// between, extends it. Decides which combo view each find earns (text, number or rocket) and asks the
// combo visuals for it; plays each find's particle with the chain's burst.
class ComboController {
public:
    // host runs the reset wait; the wait's length is read once, here.
    explicit ComboController(Engine::Component* host);
    ~ComboController();
    ComboController(const ComboController&) = delete;
    ComboController& operator=(const ComboController&) = delete;

    // A level starts: listens to finds and mistakes, with a fresh chain.
    void Prepare();
    // The level is gone: stops listening and forgets the chain without announcing it.
    void Dispose();
    // The chain ends (a mistake, or the wait ran out): ComboCountReset.
    void ResetCombo();

    int32_t CurrentCombo() const { return currentCombo_; }
    static VFXSystem::ParticleType GetMatchingParticleType(ObjectType type);

private:
    void OnUserDidMistake(Engine::Vector3 position);
    void OnNonSelectedItemSelected(MapSystem::SelectableItem* selectedItem, bool isLevelCompleted);
    void IncreaseComboCount(Engine::Vector3 position, ObjectType type, bool isLevelCompleted);
    void RequestComboText(Engine::Vector3 position, ObjectType type, bool showNumberFirst) const;
    void RestartResetRoutine();
    void StopResetRoutine();
    Engine::Routine ResetAfterWait();

    Engine::Component* host_;
    float resetDuration_;
    int32_t currentCombo_ = 0;
    // A text was shown for one of the chain's first two finds.
    bool firstTwoTextShown_ = false;
    Engine::RoutineHandle resetRoutine_;
    Engine::Subscription mistakeListener_;
    Engine::Subscription findListener_;
};

}  // namespace GameSystem::RevovaZevuvi::ComboSystem
