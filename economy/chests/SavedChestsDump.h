#pragma once

#include <string>

namespace GameSystem::ChestSystem {

// The interface dump's section "Saved chests": each saved chest in order, the count of saved texts
// kept aside as unreadable, and the kinds' next indices.
class SavedChestsDump {
public:
    static void Register();
    static std::string Section();
};

}  // namespace GameSystem::ChestSystem
