/*
 * Ties a queued menu action to a callback its caller holds. Execute runs the action but does not
 * complete it; completion comes when the callback is invoked, which runs the caller's earlier work
 * first and then notifies the listeners through OnComplete.
 */
#include "ui/menuqueue/MenuProcessData.h"

#include <utility>

#include "engine/reflect/EnumMacro.h"

namespace UI::Systems::MenuProcessQueueSystem {

MenuProcessData::MenuProcessData(std::optional<std::string> id, MenuProcessPriority menuProcessPriority,
                                 std::function<void()> executeMethod)
    : menuProcessPriority_(menuProcessPriority), executeMethod_(std::move(executeMethod)), id_(std::move(id)) {}

std::shared_ptr<MenuProcessData> MenuProcessData::Create(std::optional<std::string> id,
                                                         MenuProcessPriority menuProcessPriority,
                                                         std::function<void()> executeMethod,
                                                         MenuProcessCompletion& completion) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<MenuProcessData> data(
        new MenuProcessData(std::move(id), menuProcessPriority, std::move(executeMethod)));
    if (!completion) completion = std::make_shared<std::function<void()>>();
    // Weak: a process dropped by its queue must not be kept alive, nor reached, by the caller's cell.
    *completion = [previous = std::move(*completion), process = std::weak_ptr<MenuProcessData>(data)] {
        if (previous) previous();
        if (const auto alive = process.lock()) alive->OnComplete();
    };
    return data;
}

void MenuProcessData::Execute() {
    if (executeMethod_) executeMethod_();
}

void MenuProcessData::OnComplete() {
    if (onComplete.Empty()) return;
    // A listener may release the last other owner of this process (the queue moves on).
    const std::shared_ptr<MenuProcessData> keepAlive = shared_from_this();
    onComplete.Invoke(id_);
    onComplete.Clear();
}

int MenuProcessData::CompareTo(const MenuProcessData* other) const {
    if (other == nullptr) return 0;
    // Compares the numeric values: MenuRewards (3) against Popups (100) gives -1, so the rewards
    // run first. Comparing, unlike subtracting, cannot overflow.
    const auto mine = Engine::ToUnderlying(menuProcessPriority_);
    const auto theirs = Engine::ToUnderlying(other->menuProcessPriority_);
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

}  // namespace UI::Systems::MenuProcessQueueSystem
