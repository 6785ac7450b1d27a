#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {

// Thrown into an awaiting task whose operation was cancelled (or when the engine resets under it).
// The unobserved-exception handler ignores it.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace Detail {
struct CancelState;
}

// Removes its callback from the token when destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration();
    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::shared_ptr<Detail::CancelState> state, uint64_t id)
        : state_(std::move(state)), id_(id) {}
    std::shared_ptr<Detail::CancelState> state_;
    uint64_t id_ = 0;
};

// Copyable view of a cancellation source; a default token is never cancelled. Thread-safe.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceled when cancelled.
    void ThrowIfCancellationRequested() const;
    // Runs the callback on the cancelling thread when cancelled (at once when already cancelled).
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancelState> state) : state_(std::move(state)) {}
    std::shared_ptr<Detail::CancelState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // Idempotent; runs the registered callbacks once.
    void Cancel();

private:
    std::shared_ptr<Detail::CancelState> state_;
};

}  // namespace Engine
