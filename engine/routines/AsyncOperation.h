#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace Engine {

// Progress of a scene load or unload. Awaitable from routines and tasks (`co_await op`, with op a
// std::shared_ptr<AsyncOperation>); completion listeners run once, when it is done.
class AsyncOperation {
public:
    // 0 to 0.9 while loading, 1 when done.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

    // Runs at once when already done.
    void AddCompletedListener(std::function<void(AsyncOperation&)> listener);

    // For the scene manager (and fakes of other operations).
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> listeners_;
};

// `co_await op` inside a Routine.
inline Wait::Operation operator co_await(std::shared_ptr<AsyncOperation> operation) {
    return Wait::Operation(std::move(operation));
}

}  // namespace Engine
