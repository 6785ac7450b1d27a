#pragma once

#include "app/ChestGrantOption.h"
#include "app/FirstMenuVisit.h"

namespace Game {

// --grant-chest: at the first visit of the menu, on the frame after the menu was entered (after the
// chest manager announced the chests saved before), asks for the chests as a feature that awards one
// does: a generic chest request, then the request to show it, per chest. Once per run.
class MenuChestGrant {
public:
    explicit MenuChestGrant(ChestGrantOption grant);
    MenuChestGrant(const MenuChestGrant&) = delete;
    MenuChestGrant& operator=(const MenuChestGrant&) = delete;

    bool Granted() const { return visit_.Done(); }

private:
    void Grant();

    ChestGrantOption grant_;
    FirstMenuVisit visit_;
};

}  // namespace Game
