/*
 * Adapts the static functions of the lives manager to the interface that the lives counter reads.
 * The object holds no state of its own: a call is forwarded straight to the manager, so one
 * instance answers the same as another.
 */
#pragma once

#include "economy/currency/ILivesStatus.h"
#include "gameplay/lives/PlayerHealthManager.h"

namespace GameSystem::Managers {

// The lives counter's reading of the lives manager.
class PlayerHealthLivesStatus final : public ::UI::Currency::ILivesStatus {
public:
    int64_t CurrentHealth() const override { return PlayerHealthManager::CurrentHealth(); }
    bool IsPlayerMaxHealth() const override { return PlayerHealthManager::IsPlayerMaxHealth(); }
    int64_t UnlimitedRemainingTime() const override { return PlayerHealthManager::UnlimitedRemainingTime(); }
    int64_t RemainingTime() const override { return PlayerHealthManager::RemainingTime(); }
    Engine::DateTime InfiniteExpirationDate() const override {
        return PlayerHealthManager::InfiniteExpirationDate();
    }
};

}  // namespace GameSystem::Managers
