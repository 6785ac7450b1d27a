/*
 * Runs a chest from grant request to payout. Signals ask for a chest, which is saved either as a
 * recipe index or with its finished contents; OpenChest later turns the saved entry into contents,
 * removes it and sends out the rewards. Awake builds the lookup by type that both generating and
 * opening rely on, and Initialize then ties each kind to its saved index, so it has to run after
 * Awake and before the first generic chest is requested. The list of saved chests itself lives in
 * ChestSaveData, not in the manager.
 */
#include "economy/chests/ChestManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <utility>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/chests/AQueuedChestSO.h"
#include "economy/chests/ChestGenerator.h"
#include "economy/chests/ChestRemoteConfig.h"
#include "economy/chests/ChestSaveData.h"
#include "economy/chests/SavedChestsDump.h"
#include "engine/reflect/TypeName.h"

namespace GameSystem::ChestSystem {

using ::Common::AppLog;
using Managers::AppState;
using Vantor::Utils::Signals;

namespace {

std::string NotSupported(ChestType type) {
    return fmt::format("Chest type not supported : {0}", Engine::ToString(type));
}

::Common::Ref<int> IndexRef(int32_t (*get)(), void (*set)(int32_t)) {
    // The kind gets a getter and setter pair instead of a number, so its reads and writes of the
    // index go straight to the save data.
    return ::Common::Ref<int>([get] { return get(); }, [set](int value) { set(value); });
}

}  // namespace

void ChestManager::Awake() {
    Subscribe(Signals::Get<::Common::GenerateGenericChest>(), &ChestManager::GenerateChest);
    Subscribe(Signals::Get<::Common::GeneratePredefinedChest>(), &ChestManager::GeneratePredefinedChest);
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &ChestManager::OnAppStateChanged);
    ChestSaveData::LoadSavedChests();
    SavedChestsDump::Register();
    // The list is read once, here, so it must be filled before the manager wakes. Null entries are
    // skipped, and of two kinds with the same type the later one stays.
    for (const auto& kind : chests)
        if (kind) kinds_[kind->ChestType()] = kind;
}

void ChestManager::Initialize() {
    for (const auto& [type, kind] : kinds_) {
        auto* queued = dynamic_cast<AQueuedChestSO*>(kind.get());
        // A continue goes on to the next kind, while a break leaves just the switch and falls
        // through to the error line below. Level and Star kinds need SetParams, so one that is not
        // an AQueuedChestSO is reported and stays unbound.
        switch (type) {
            case ChestType::Small:
                kind->SetDefaults(
                    IndexRef(&ChestSaveData::SmallChestIndex, &ChestSaveData::SetSmallChestIndex));
                continue;
            case ChestType::Medium:
                kind->SetDefaults(
                    IndexRef(&ChestSaveData::MediumChestIndex, &ChestSaveData::SetMediumChestIndex));
                continue;
            case ChestType::Large:
                kind->SetDefaults(
                    IndexRef(&ChestSaveData::LargeChestIndex, &ChestSaveData::SetLargeChestIndex));
                continue;
            case ChestType::Level:
                if (queued == nullptr) break;
                queued->SetDefaults(
                    IndexRef(&ChestSaveData::LevelChestIndex, &ChestSaveData::SetLevelChestIndex));
                queued->SetParams(ChestRemoteConfig::LevelChestList(), ChestRemoteConfig::LevelChestQueue());
                continue;
            case ChestType::Star:
                if (queued == nullptr) break;
                queued->SetDefaults(
                    IndexRef(&ChestSaveData::StarChestIndex, &ChestSaveData::SetStarChestIndex));
                queued->SetParams(ChestRemoteConfig::StarChestList(), ChestRemoteConfig::StarChestQueue());
                continue;
            default:
                break;
        }
        AppLog::Error(NotSupported(type), "Initialize");
    }
}

void ChestManager::GenerateChest(ChestType type, std::shared_ptr<Data::DiffInfo> diff) {
    const auto kind = kinds_.find(type);
    if (kind == kinds_.end()) {
        AppLog::Error(NotSupported(type), "GenerateChest");
        return;
    }
    SaveChest(kind->second->GenerateChest(std::move(diff)));
}

void ChestManager::GeneratePredefinedChest(std::shared_ptr<DiffedChestData> diffed) {
    if (!diffed) {
        AppLog::Error("A predefined chest without contents is not saved", "GeneratePredefinedChest");
        return;
    }
    // The contents are stored with the chest, so opening it needs no kind and no recipe. This also
    // lets types without an entry in kinds_ be saved.
    SaveChest(std::make_shared<PredefinedSavedChestData>(diffed->chestData, diffed->diffInfo));
}

// The chest must not be null, as it is dereferenced for the event. It is in the saved list before
// listeners hear of it, so they can already find or open it.
void ChestManager::SaveChest(std::shared_ptr<ASavedChestData> chest) {
    ChestSaveData::AddSavedChest(chest);
    chestSaved_.Invoke(*chest);
}

void ChestManager::OnAppStateChanged(AppState previous, AppState next) {
    // Coming back to the menu from another state, such as Gameplay, announces nothing.
    if (previous != AppState::Loading || next != AppState::Menu) return;
    // A copy: a listener may open a chest at once.
    const ChestSaveData::SavedChestList saved = ChestSaveData::SavedChests();
    for (const auto& chest : saved) Signals::Get<::Common::ChestToBeOpened>().Dispatch(chest->chestType);
}

std::shared_ptr<DiffedChestData> ChestManager::OpenChest(ChestType type) {
    const ChestSaveData::SavedChestList& saved = ChestSaveData::SavedChests();
    // The search runs from the front of the list, where the oldest chests stand, so the first
    // match is the oldest of its type.
    const auto found = std::find_if(saved.begin(), saved.end(),
                                    [type](const auto& chest) { return chest->chestType == type; });
    if (found == saved.end()) {
        AppLog::Exception(
            std::runtime_error(fmt::format("No saved chest of type: {0} found", Engine::ToString(type))),
            "OpenChest");
        return nullptr;
    }
    // This shared pointer keeps the chest alive while RemoveSavedChest takes it out of the list;
    // the iterator is not used after that.
    const std::shared_ptr<ASavedChestData> chest = *found;
    std::shared_ptr<DiffedChestData> diffed;
    if (const auto* indexed = dynamic_cast<const IndexedSavedChestData*>(chest.get()))
        diffed = RollIndexedChest(*indexed);
    else if (const auto* predefined = dynamic_cast<const PredefinedSavedChestData*>(chest.get()))
        diffed = std::make_shared<DiffedChestData>(predefined->chestData, predefined->diffInfo);
    else
        AppLog::Exception(std::runtime_error(fmt::format(
                              "The chest type {0} does not correspond to any {1} implementation",
                              Engine::ToString(type), Engine::DottedTypeName(typeid(ASavedChestData)))),
                          "OpenChest");
    // Leaving before the removal is what keeps a chest saved when it could not be turned into
    // contents.
    if (!diffed) return nullptr;
    // The chest goes before its rewards are sent, so a listener that calls OpenChest during the
    // payout cannot get the same chest twice.
    ChestSaveData::RemoveSavedChest(chest.get());
    GiveRewardsFromDiffedChestData(*diffed);
    return diffed;
}

// Contents are rolled at opening, not at granting: the saved chest holds just an index, so it
// follows the recipes in force now, even if they changed since it was saved.
std::shared_ptr<DiffedChestData> ChestManager::RollIndexedChest(const IndexedSavedChestData& saved) const {
    const auto kind = kinds_.find(saved.chestType);
    if (kind == kinds_.end()) {
        AppLog::Error(NotSupported(saved.chestType), "OpenIndexedChest");
        return nullptr;
    }
    const std::optional<ChestConfig> recipe = kind->second->GetConfigByIndex(saved.chestIndex);
    if (!recipe) {
        AppLog::Error(fmt::format("No recipe for the saved chest {0}; it stays saved", saved.ToString()),
                      "OpenIndexedChest");
        return nullptr;
    }
    return ChestGenerator::CalculateDiffedChestData(recipe->slotRewards, saved.diffInfo, saved.chestType);
}

void ChestManager::GiveRewardsFromDiffedChestData(const DiffedChestData& diffed) {
    for (const ChestSlot& slot : diffed.chestData.chestRewardData.slots) {
        // The slot is copied to the heap because the meta object may outlive the diffed data
        // passed in.
        auto meta = std::make_shared<Data::RewardSignalMeta>(std::make_shared<ChestSlot>(slot));
        const std::shared_ptr<Data::DiffInfo> diff = diffed.diffInfo;
        // The receiver decides when to call back, so the lambda holds meta and diff by value. A
        // receiver that reports failure, or does not call back, leaves ConsumableEarnedGiven
        // unsent.
        Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, [meta, diff](bool success) {
            if (success) Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
        });
    }
    chestGranted_.Invoke(diffed);
    // Sent once per chest after the slots, whatever the grants reported and even when the chest
    // had no slots.
    Signals::Get<::Common::EnqueueRunRewards>().Dispatch();
}

}  // namespace GameSystem::ChestSystem
