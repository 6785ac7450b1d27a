#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "core/containers/NullableJsonParser.h"
#include "core/queueabledefaults/DefaultsList.h"
#include "core/queueabledefaults/QueueableDefaults.h"

namespace Common::QueueableDefaults {

// Reads a QueueableDefaults asset's list and queue, each parsed on first request and kept; a text that
// gives nothing is parsed again at the next request.
template <class T, class Queue>
class DefaultsReader {
public:
    virtual ~DefaultsReader() = default;

    // The asset to read; forgets what was parsed before.
    void SetValues(std::shared_ptr<const QueueableDefaults> defaults) {
        defaults_ = std::move(defaults);
        defaultsList_.reset();
        defaultsQueue_.reset();
    }

    // Null when there is no asset or its text gives nothing.
    virtual const DefaultsList<T>* GetDefaultsList() {
        if (!defaultsList_ && defaults_)
            defaultsList_ =
                NullableJsonParser<std::optional<DefaultsList<T>>>::Parse(defaults_->defaultsListJson);
        return defaultsList_ ? &*defaultsList_ : nullptr;
    }
    virtual const Queue* GetDefaultsQueue() {
        if (!defaultsQueue_ && defaults_)
            defaultsQueue_ = NullableJsonParser<std::optional<Queue>>::Parse(defaults_->defaultsQueueJson);
        return defaultsQueue_ ? &*defaultsQueue_ : nullptr;
    }

private:
    std::shared_ptr<const QueueableDefaults> defaults_;
    std::optional<DefaultsList<T>> defaultsList_;
    std::optional<Queue> defaultsQueue_;
};

}  // namespace Common::QueueableDefaults
