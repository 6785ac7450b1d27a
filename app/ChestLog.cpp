/*
 * Writes chest events to the log as single lines. Claims arrive through a global signal, while
 * saves and openings come from the chest manager's own events, which can be followed only once
 * that manager exists. The constructor therefore subscribes to the signal that all managers are
 * ready, and each time it fires FollowTheManager attaches to the manager found then. The text
 * helpers build the lines and Write adds the prefix.
 */
#include "app/ChestLog.h"

#include <fmt/format.h>

#include <memory>

#include "core/chests/ChestData.h"
#include "core/data/DiffInfo.h"
#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestSaveData.h"
#include "engine/log/Log.h"
#include "engine/reflect/EnumMacro.h"
#include "ui/signals/ScreenSignals.h"

namespace Game {

namespace {

using GameSystem::ChestSystem::ASavedChestData;
using GameSystem::ChestSystem::ChestManager;
using GameSystem::ChestSystem::ChestSaveData;
using GameSystem::ChestSystem::ChestType;
using GameSystem::ChestSystem::DiffedChestData;
using GameSystem::ChestSystem::IndexedSavedChestData;
using GameSystem::ChestSystem::PredefinedSavedChestData;
using Vantor::Utils::Signals;

void Write(const std::string& line) {
    Engine::Log::Info(std::string(ChestLog::kPrefix) + line);
}

// Chests may come without a reason; the null pointer is caught here so that the callers need no
// check.
std::string Reason(const std::shared_ptr<GameSystem::Data::DiffInfo>& diff) {
    return diff ? Engine::ToString(diff->diffReason) : "no reason";
}

// "Gold 50, Hint 2", or "nothing".
std::string SlotsText(const GameSystem::ChestSystem::ChestData& contents) {
    // The separator goes in front of each slot but the first, so no trailing comma has to be
    // removed.
    std::string slots;
    for (const auto& slot : contents.chestRewardData.slots)
        slots += fmt::format("{}{} {}", slots.empty() ? "" : ", ", Engine::ToString(slot.ItemType()),
                             slot.Amount());
    return slots.empty() ? "nothing" : slots;
}

// "saved Level index 1 (level_chest), 2 saved" or "saved PredefinedGiftBox: Hint 2 (daily_reward), 1 saved".
std::string SavedLine(const ASavedChestData& chest, size_t savedCount) {
    // The two record types carry different details: an index for one, the contents for the other.
    // A record of neither type is logged with its kind alone.
    std::string what = Engine::ToString(chest.chestType);
    if (const auto* indexed = dynamic_cast<const IndexedSavedChestData*>(&chest))
        what += fmt::format(" index {}", indexed->chestIndex);
    else if (const auto* predefined = dynamic_cast<const PredefinedSavedChestData*>(&chest))
        what += ": " + SlotsText(predefined->chestData);
    return fmt::format("saved {} ({}), {} saved", what, Reason(chest.diffInfo), savedCount);
}

// "opened Level (level_chest): Gold 50, Hint 2"
std::string OpenedLine(const DiffedChestData& chest) {
    return fmt::format("opened {} ({}): {}", Engine::ToString(chest.chestData.chestType),
                       Reason(chest.diffInfo), SlotsText(chest.chestData));
}

}  // namespace

// The first callback holds this object's address, which stays valid because the class can be
// neither copied nor moved.
ChestLog::ChestLog()
    : managersReady_(
          Signals::Get<::Common::AllManagersInitialized>().Subscribe([this] { FollowTheManager(); })),
      claimed_(Signals::Get<::UI::Common::ChestClaimed>().Subscribe(
          [](ChestType type, std::shared_ptr<GameSystem::Data::DiffInfo> diff) {
              Write(fmt::format("claimed {} ({})", Engine::ToString(type), Reason(diff)));
          })) {}

void ChestLog::FollowTheManager() {
    // Drops the subscriptions to the previous manager before new ones are added, so the list does
    // not grow with each scene.
    managerEvents_.clear();
    auto* manager = GameSystem::Managers::AppManagerBase::TryGetManager<ChestManager>();
    // Without a chest manager only claims are logged, until the signal fires again.
    if (manager == nullptr) return;
    // The saved count is read when the event arrives, so it belongs to that moment and not to the
    // time of subscribing.
    managerEvents_.push_back(manager->ChestSaved().Subscribe(
        [](const ASavedChestData& chest) { Write(SavedLine(chest, ChestSaveData::SavedChests().size())); }));
    managerEvents_.push_back(
        manager->ChestGranted().Subscribe([](const DiffedChestData& chest) { Write(OpenedLine(chest)); }));
}

}  // namespace Game
