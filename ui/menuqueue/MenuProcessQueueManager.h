#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/containers/PriorityQueue.h"
#include "core/managers/AppState.h"
#include "engine/objects/Component.h"
#include "engine/reflect/EnumMacro.h"
#include "ui/menuqueue/MenuProcessData.h"

namespace UI::MenuProcessQueueSystem {

ENGINE_ENUM(MenuProcessQueueState, int32_t, (Idle, 0), (Running, 1), (Finished, 2))

// Runs the menu's processes one at a time, lowest priority value first, with touch input blocked
// while each runs (except the unblocked priorities). It starts on entering the menu and whenever a
// process is queued in the menu while nothing runs; a completion always takes the next process.
// Processes of one priority come out in the heap's order, not the order of queueing.
class MenuProcessQueueManager : public Engine::Component {
public:
    // Hears AppStateChanged after UIManager (0) has rebuilt the menu and before ForcedPopupManager (2).
    static constexpr int ExecutionOrder = 1;
    using MenuProcessData = Systems::MenuProcessQueueSystem::MenuProcessData;

    // Takes the next process now.
    void Run() { RunNextProcess(); }

    MenuProcessQueueState State() const { return state_; }
    // The process taken last, for inspection.
    const std::shared_ptr<MenuProcessData>& LastDequeuedData() const { return lastDequeuedData_; }
    int32_t PendingCount() const { return processQueue_.Count(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A queue entry ordered by its process.
    struct QueuedProcess {
        std::shared_ptr<MenuProcessData> data;
        int CompareTo(const QueuedProcess& other) const { return data->CompareTo(other.data.get()); }
    };

    void OnEnqueueMenuProcess(std::shared_ptr<MenuProcessData> data);
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current);
    void RunNextProcess();
    // The running process's completion listener.
    void OnProcessCompleted(const std::optional<std::string>& id);
    // The execute step threw: the process counts as done unless it already completed.
    void CompleteAfterFailure(MenuProcessData& data);
    // Releases the process's input block and takes the next process.
    void FinishRun(const std::optional<std::string>& id);
    static bool IsInMenu();

    ::Common::PriorityQueue<QueuedProcess> processQueue_{false};
    MenuProcessQueueState state_ = MenuProcessQueueState::Idle;
    std::shared_ptr<MenuProcessData> lastDequeuedData_;
};

}  // namespace UI::MenuProcessQueueSystem
