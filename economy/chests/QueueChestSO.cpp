/*
 * Finds a chest's recipe in two steps: the queue turns an index into an id, and the list turns
 * that id into a recipe. SetParams chooses both, falling back on the built-in halves that
 * SetDefaults gave the reader, so SetDefaults has to come first for the fallback to be there.
 */
#include "economy/chests/QueueChestSO.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"

namespace GameSystem::ChestSystem {

namespace {

// The remote half when given, else the built-in one, else empty.
template <class T>
T GivenOrBuiltIn(std::optional<T> given, const T* builtIn) {
    if (given) return std::move(*given);
    return builtIn != nullptr ? *builtIn : T();
}

}  // namespace

void QueueChestSO::SetDefaults(::Common::Ref<int> index) {
    AGenericChestSO::SetDefaults(std::move(index));
    defaultsReader_.SetValues(defaults_);
}

// The halves are chosen separately: a remote queue without a remote list is used with the built-in
// list, so its ids must exist there.
void QueueChestSO::SetParams(std::optional<List> list, std::optional<Queue> queue) {
    SetQueuedChestsList(std::move(list));
    SetQueuedChestsQueue(std::move(queue));
}

void QueueChestSO::SetQueuedChestsList(std::optional<List> list) {
    list_ = GivenOrBuiltIn(std::move(list), defaultsReader_.GetDefaultsList());
}

void QueueChestSO::SetQueuedChestsQueue(std::optional<Queue> queue) {
    queue_ = GivenOrBuiltIn(std::move(queue), defaultsReader_.GetDefaultsQueue());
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
    // A copy, so the caller's recipe does not change when SetParams later replaces the list.
    return *config;
}

void QueueChestSO::IncreaseIndex() {
    SetIndex(queue_.NextIndex(Index()));
}

}  // namespace GameSystem::ChestSystem
