#pragma once

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "engine/time/DateTime.h"

namespace GameSystem::Modules::Wheel {

// A stand-in until "Win streak, wheel and bots": the wheel stays locked unless unlocked through
// SetUnlocked, and its next free spin is the date last set (none: MinValue, already due).
class WheelManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    bool Locked() const { return !unlocked_; }
    // Device local time.
    Engine::DateTime NextFreeSpinDate() const { return nextFreeSpinDate_; }

    void SetUnlocked(bool unlocked) { unlocked_ = unlocked; }
    void SetNextFreeSpinDate(Engine::DateTime date) { nextFreeSpinDate_ = date; }

private:
    bool unlocked_ = false;
    Engine::DateTime nextFreeSpinDate_ = Engine::DateTime::MinValue;
};

}  // namespace GameSystem::Modules::Wheel
