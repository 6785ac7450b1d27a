/*
 * Collects the classes of changed records from a signal and saves them when the frame ends. Awake
 * connects both sides, OnSaveDataChanged fills the queue and WritePending empties it.
 */
#include "core/save/SaveManagerHelper.h"

#include <algorithm>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/SaveSignals.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::SaveSystem {

namespace {
// Room for every auto-saved record, so that steady frames allocate nothing.
constexpr size_t kPendingCapacity = 16;
}  // namespace

void SaveManagerHelper::Awake() {
    map_.reserve(kPendingCapacity);
    Subscribe(Vantor::Utils::Signals::Get<::Common::SaveDataChanged>(), &SaveManagerHelper::OnSaveDataChanged);
    // The callback captures this, so OnDestroy has to remove it before the component is gone.
    endOfFrame_ = Engine::FrameLoop::AddCallback(Engine::FramePhase::EndOfFrame, [this] { WritePending(); });
}

void SaveManagerHelper::OnDestroy() {
    Engine::FrameLoop::RemoveCallback(endOfFrame_);
}

void SaveManagerHelper::OnSaveDataChanged(std::type_index recordClass) {
    if (map_.empty() && !writeRoutineRunning_) writeRoutineRunning_ = true;
    // Ten changes to one record still make one entry, at the place of its first change.
    if (std::find(map_.begin(), map_.end(), recordClass) == map_.end()) map_.push_back(recordClass);
}

void SaveManagerHelper::WritePending() {
    if (!writeRoutineRunning_) return;
    while (!map_.empty()) {
        const std::type_index recordClass = map_.front();
        // Removed before the save, so a change announced during SaveClass can queue the same
        // record again.
        map_.erase(map_.begin());
        Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::SaveClass(recordClass, false, false);
    }
    writeRoutineRunning_ = false;
}

}  // namespace GameSystem::SaveSystem
