/*
 * Implements cancellation through one CancelState shared by a source, its tokens and their
 * registrations. Register stores a callback under an id, Dispose removes it by that id, and Cancel
 * takes the whole list and runs it. Callbacks run outside the mutex, so they may themselves
 * register or dispose.
 */
#include "engine/routines/CancellationToken.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/log/ExceptionLog.h"

namespace Engine {

namespace Detail {
struct CancelState {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    uint64_t lastId = 0;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
};
}  // namespace Detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Removes the callback held so far, which would otherwise stay registered with nothing
        // left to remove it.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Dispose();
}

void CancellationRegistration::Dispose() {
    // Empty, moved-from and already disposed registrations have no state, so disposing twice does
    // nothing.
    if (!state_) return;
    {
        std::lock_guard lock(state_->mutex);
        std::erase_if(state_->callbacks, [this](const auto& entry) { return entry.first == id_; });
    }
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->cancelled.load();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->cancelled.load()) {
            // Ids start at 1, which leaves 0 for an empty registration.
            const uint64_t id = ++state_->lastId;
            state_->callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(state_, id);
        }
    }
    // Already cancelled: the callback runs on the calling thread, and its exception reaches the
    // caller, whereas Cancel logs exceptions.
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<Detail::CancelState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->cancelled.load();
}

void CancellationTokenSource::Cancel() {
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(state_->mutex);
        // The flag is set under the same mutex that Register checks it under, so a callback is
        // either in the list taken here or run by Register itself. A second Cancel returns here.
        if (state_->cancelled.exchange(true)) return;
        callbacks = std::move(state_->callbacks);
        state_->callbacks.clear();
    }
    for (auto& [id, callback] : callbacks) {
        try {
            callback();
        } catch (...) {
            LogCurrentException();
        }
    }
}

}  // namespace Engine
