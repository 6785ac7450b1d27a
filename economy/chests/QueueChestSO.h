#pragma once

#include <memory>
#include <optional>

#include "core/queueabledefaults/DefaultsReader.h"
#include "core/queueabledefaults/QueueableDefaults.h"
#include "economy/chests/AQueuedChestSO.h"

namespace GameSystem::ChestSystem {

// The level and star chests: the index is a queue position; a chest's recipe is the list entry whose
// id stands at its position.
class QueueChestSO final : public AQueuedChestSO {
public:
    using List = ::Common::QueueableDefaults::DefaultsList<ChestConfig>;
    using Queue = ::Common::QueueableDefaults::DefaultsQueueRepeatConstrained;

    QueueChestSO(ChestSystem::ChestType type,
                 std::shared_ptr<const ::Common::QueueableDefaults::QueueableDefaults> defaults)
        : AQueuedChestSO(type), defaults_(std::move(defaults)) {}

    // Also hands the built-in list and queue to the reader.
    void SetDefaults(::Common::Ref<int> index) override;
    void SetParams(std::optional<List> list, std::optional<Queue> queue) override;

    // None (with an error line) when the queue is empty or names an id the list lacks.
    std::optional<ChestConfig> GetConfigByIndex(int32_t index) const override;
    // The next position, or the queue's repeatAfter after its last.
    void IncreaseIndex() override;

    const List& ListInUse() const { return list_; }
    const Queue& QueueInUse() const { return queue_; }

private:
    void SetQueuedChestsList(std::optional<List> list);
    void SetQueuedChestsQueue(std::optional<Queue> queue);

    std::shared_ptr<const ::Common::QueueableDefaults::QueueableDefaults> defaults_;
    ::Common::QueueableDefaults::DefaultsReader<ChestConfig, Queue> defaultsReader_;
    List list_;
    Queue queue_;
};

}  // namespace GameSystem::ChestSystem
