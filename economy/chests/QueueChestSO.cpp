#include "economy/chests/QueueChestSO.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"

namespace GameSystem::ChestSystem {

void QueueChestSO::SetDefaults(::Common::Ref<int> index) {
    AGenericChestSO::SetDefaults(std::move(index));
    defaultsReader_.SetValues(defaults_);
}

void QueueChestSO::SetParams(std::optional<List> list, std::optional<Queue> queue) {
    SetQueuedChestsList(std::move(list));
    SetQueuedChestsQueue(std::move(queue));
}

void QueueChestSO::SetQueuedChestsList(std::optional<List> list) {
    if (list) {
        list_ = std::move(*list);
    } else if (const List* builtIn = defaultsReader_.GetDefaultsList()) {
        list_ = *builtIn;
    } else {
        list_ = List();
    }
}

void QueueChestSO::SetQueuedChestsQueue(std::optional<Queue> queue) {
    if (queue) {
        queue_ = std::move(*queue);
    } else if (const Queue* builtIn = defaultsReader_.GetDefaultsQueue()) {
        queue_ = *builtIn;
    } else {
        queue_ = Queue();
    }
}

std::optional<ChestConfig> QueueChestSO::GetConfigByIndex(int32_t index) const {
    const std::string* id = queue_.ToValue(index);
    const ChestConfig* config = id != nullptr ? list_.Get(*id) : nullptr;
    if (config == nullptr) {
        ::Common::AppLog::Error(fmt::format("No {0} chest recipe at queue position {1} (id {2}) in {3}",
                                            Engine::ToString(ChestType()), index,
                                            id != nullptr ? *id : "none", queue_.ToString()),
                                "GetConfigByIndex");
        return std::nullopt;
    }
    return *config;
}

void QueueChestSO::IncreaseIndex() {
    SetIndex(queue_.NextIndex(Index()));
}

}  // namespace GameSystem::ChestSystem
