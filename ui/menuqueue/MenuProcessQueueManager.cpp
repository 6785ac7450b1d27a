/*
 * Drives the menu's queue from two signals: one adds a process, the other reports a change of
 * application state. RunNextProcess takes the front process, listens for its completion, blocks
 * input if its priority asks for that, and executes it. Completion or failure leads through
 * FinishRun back to RunNextProcess until the queue is empty. The state tells both signal handlers
 * whether a run is already under way.
 */
#include "ui/menuqueue/MenuProcessQueueManager.h"

#include <exception>
#include <utility>

#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::MenuProcessQueueSystem {

namespace {
using ::Common::AppLog;
using GameSystem::Managers::AppManagerBase;
using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;
}  // namespace

void MenuProcessQueueManager::Awake() {
    Subscribe(Signals::Get<UI::Common::EnqueueMenuProcess>(), &MenuProcessQueueManager::OnEnqueueMenuProcess);
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &MenuProcessQueueManager::OnAppStateChanged);
}

void MenuProcessQueueManager::OnDestroy() {
    // A completion arriving after this component is gone must not reach it.
    if (lastDequeuedData_) lastDequeuedData_->onComplete.Remove(this, &MenuProcessQueueManager::OnProcessCompleted);
}

bool MenuProcessQueueManager::IsInMenu() {
    const AppManagerBase* app = AppManagerBase::Instance();
    return app != nullptr && app->CurrentAppState() == AppState::Menu;
}

void MenuProcessQueueManager::OnEnqueueMenuProcess(std::shared_ptr<MenuProcessData> data) {
    if (!data) {
        AppLog::Error("A menu process without data was queued; it is ignored", "EnqueueMenuProcess");
        return;
    }
    // Queued in any application state; outside the menu it waits until the menu is entered, and
    // during a run the next completion takes it up.
    processQueue_.Enqueue(QueuedProcess{std::move(data)});
    if (state_ != MenuProcessQueueState::Running && IsInMenu()) RunNextProcess();
}

void MenuProcessQueueManager::OnAppStateChanged(AppState /*previous*/, AppState current) {
    if (current == AppState::Menu && state_ != MenuProcessQueueState::Running) RunNextProcess();
}

void MenuProcessQueueManager::RunNextProcess() {
    if (processQueue_.Count() == 0) {
        // Also reached on entering the menu with nothing queued, so the reset signal goes out then
        // too.
        Signals::Get<UI::Common::ForceResetBlockUserInput>().Dispatch();
        state_ = MenuProcessQueueState::Finished;
        return;
    }
    // Set before the step runs, so a process queued from inside that step waits and does not start
    // a second run.
    state_ = MenuProcessQueueState::Running;
    // Held here too: the completion below may move the queue on and replace the last dequeued one.
    const std::shared_ptr<MenuProcessData> data = processQueue_.Dequeue().data;
    lastDequeuedData_ = data;
    // Attached before Execute because a step may complete at once, and that completion would
    // otherwise go unheard.
    data->onComplete.Add(this, &MenuProcessQueueManager::OnProcessCompleted);
    try {
        if (BlocksInput(data->GetMenuProcessPriority()))
            Signals::Get<UI::Common::BlockUserInput>().Dispatch(data->Id(), true);
        // A step that completes inside this call starts the next process from here, nested, before
        // Execute returns.
        data->Execute();
    } catch (const std::exception& e) {
        AppLog::Error(e, "RunNextProcess");
        CompleteAfterFailure(*data);
    } catch (...) {
        AppLog::Error("unknown exception", "RunNextProcess");
        CompleteAfterFailure(*data);
    }
}

// The result of Remove decides: if the listener was still attached, the run is finished here; if
// not, finishing again would start another process beside the one now running.
void MenuProcessQueueManager::CompleteAfterFailure(MenuProcessData& data) {
    // A step that completed before it threw has already moved the queue on.
    if (data.onComplete.Remove(this, &MenuProcessQueueManager::OnProcessCompleted)) FinishRun(data.Id());
}

void MenuProcessQueueManager::OnProcessCompleted(const std::optional<std::string>& id) {
    // Only the running process carries this handler, so it is the last one taken.
    lastDequeuedData_->onComplete.Remove(this, &MenuProcessQueueManager::OnProcessCompleted);
    FinishRun(id);
}

void MenuProcessQueueManager::FinishRun(const std::optional<std::string>& id) {
    // Released before the next process is taken, because two processes may share an id or both
    // have none, and a later release would then match the new block.
    Signals::Get<UI::Common::BlockUserInput>().Dispatch(id, false);
    RunNextProcess();
}

}  // namespace UI::MenuProcessQueueSystem
