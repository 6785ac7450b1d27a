#pragma once

#include "app/ChestGrantOption.h"
#include "engine/events/Subscription.h"
#include "engine/tween/Tween.h"

namespace Game {

// --grant-chest: at the first visit of the menu, on the frame after the menu was entered (after the
// chest manager announced the chests saved before), asks for the chests as a feature that awards one
// does: a generic chest request, then the request to show it, per chest. Once per run.
class MenuChestGrant {
public:
    explicit MenuChestGrant(ChestGrantOption grant);
    ~MenuChestGrant();
    MenuChestGrant(const MenuChestGrant&) = delete;
    MenuChestGrant& operator=(const MenuChestGrant&) = delete;

    bool Granted() const { return granted_; }

private:
    void Grant();

    ChestGrantOption grant_;
    bool granted_ = false;
    Engine::Tween pendingGrant_;
    Engine::Subscription stateListener_;
};

}  // namespace Game
