/*
 * Keeps completion listeners until the operation is done and then runs them in the order added;
 * later ones run at once. Exceptions from listeners are logged and go no further.
 */
#include "engine/routines/AsyncOperation.h"

#include "engine/log/ExceptionLog.h"

namespace Engine {

void AsyncOperation::AddCompletedListener(std::function<void(AsyncOperation&)> listener) {
    if (!listener) return;
    if (!done_) {
        listeners_.push_back(std::move(listener));
        return;
    }
    try {
        listener(*this);
    } catch (...) {
        LogCurrentException();
    }
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // As done_ is already set, a listener added during this loop runs at once and never touches
    // the list.
    std::vector<std::function<void(AsyncOperation&)>> listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& listener : listeners) {
        try {
            listener(*this);
        } catch (...) {
            LogCurrentException();
        }
    }
}

}  // namespace Engine
