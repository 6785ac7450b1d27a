#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "ui/menuqueue/MenuProcessPriority.h"

namespace UI::Systems::MenuProcessQueueSystem {

using UI::MenuProcessQueueSystem::MenuProcessPriority;

// The caller's completion: a shared cell holding the callback. The process appends itself to the
// callback, and whoever finishes the work (a popup's close, a reward run) invokes `**cell`. Sharing
// the cell lets that happen after the caller is gone.
using MenuProcessCompletion = std::shared_ptr<std::function<void()>>;

// One action the menu runs in turn: its priority, what to run and, for popups, the screen id. It
// completes, once, when the caller's completion callback is invoked.
class MenuProcessData : public std::enable_shared_from_this<MenuProcessData> {
public:
    // Stores the first three and appends this process's completion to the callback in `completion`
    // (a null cell gets a fresh one). Held by shared_ptr so that the completion can find it safely.
    static std::shared_ptr<MenuProcessData> Create(std::optional<std::string> id,
                                                   MenuProcessPriority menuProcessPriority,
                                                   std::function<void()> executeMethod,
                                                   MenuProcessCompletion& completion);

    MenuProcessData(const MenuProcessData&) = delete;
    MenuProcessData& operator=(const MenuProcessData&) = delete;

    MenuProcessPriority GetMenuProcessPriority() const { return menuProcessPriority_; }
    const std::optional<std::string>& Id() const { return id_; }

    // Runs the execute step, if there is one.
    void Execute();
    // Calls the completion listeners with the id, then drops them: later calls do nothing.
    void OnComplete();
    // Negative, zero or positive as this process runs before, with or after `other`; 0 when there is
    // no other process to compare with.
    int CompareTo(const MenuProcessData* other) const;

    // Listeners of this process's completion, given the id.
    Engine::Event<const std::optional<std::string>&> onComplete;

private:
    MenuProcessData(std::optional<std::string> id, MenuProcessPriority menuProcessPriority,
                    std::function<void()> executeMethod);

    MenuProcessPriority menuProcessPriority_;
    std::function<void()> executeMethod_;
    std::optional<std::string> id_;
};

}  // namespace UI::Systems::MenuProcessQueueSystem
