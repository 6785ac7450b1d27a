#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Forward.h"
#include "core/chests/ChestData.h"
#include "core/managers/AppState.h"
#include "core/managers/IManager.h"
#include "economy/chests/AGenericChestSO.h"
#include "economy/chests/SavedChestData.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace GameSystem::ChestSystem {

// Keeps the chests granted until the player opens them: saves a chest per grant request, announces
// the saved chests at the first menu entry of a start, and on opening rolls a generic chest's recipe
// (or takes a predefined chest's contents), grants the slots and asks for a reward run.
class ChestManager : public Engine::Component, public Managers::IManager {
public:
    // Wakes after the UI manager and the menu queue: the saved chests' popups, announced at the first
    // menu entry, then queue over the home screen instead of being closed by its opening.
    static constexpr int ExecutionOrder = 3;

    // The chest kinds, one per type; set by the scene's builder before the manager wakes.
    std::vector<std::shared_ptr<AGenericChestSO>> chests;

    void OnRemoteConfigLoaded() override {}
    // Binds each kind to its saved index; the level and star kinds also take the remote recipe lists
    // and queues, read now for the whole run.
    void Initialize() override;

    // Opens the oldest saved chest of that type: rolled and granted, then removed from the saved
    // chests. None, with an error line, when no chest of the type is saved or no recipe is found for it
    // (the chest then stays saved).
    std::shared_ptr<DiffedChestData> OpenChest(ChestType type);

    // A chest was saved; a chest was opened and granted (for logs).
    Engine::Event<const ASavedChestData&>& ChestSaved() { return chestSaved_; }
    Engine::Event<const DiffedChestData&>& ChestGranted() { return chestGranted_; }

protected:
    void Awake() override;

private:
    void GenerateChest(ChestType type, std::shared_ptr<Data::DiffInfo> diff);
    void GeneratePredefinedChest(std::shared_ptr<DiffedChestData> diffed);
    void OnAppStateChanged(Managers::AppState previous, Managers::AppState next);
    void SaveChest(std::shared_ptr<ASavedChestData> chest);
    std::shared_ptr<DiffedChestData> RollIndexedChest(const IndexedSavedChestData& saved) const;
    void GiveRewardsFromDiffedChestData(const DiffedChestData& diffed);

    std::map<ChestType, std::shared_ptr<AGenericChestSO>> kinds_;
    Engine::Event<const ASavedChestData&> chestSaved_;
    Engine::Event<const DiffedChestData&> chestGranted_;
};

}  // namespace GameSystem::ChestSystem
