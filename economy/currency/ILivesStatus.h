#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace UI::Currency {

// What the lives counter reads of the player's lives. The lives manager sits in a higher layer; the
// composition root hands the counter its reading.
class ILivesStatus {
public:
    virtual ~ILivesStatus() = default;

    virtual int64_t CurrentHealth() const = 0;
    virtual bool IsPlayerMaxHealth() const = 0;
    // Whole seconds of unlimited lives left; 0 or less when none run.
    virtual int64_t UnlimitedRemainingTime() const = 0;
    // Whole seconds until the next life.
    virtual int64_t RemainingTime() const = 0;
    virtual Engine::DateTime InfiniteExpirationDate() const = 0;
};

}  // namespace UI::Currency
