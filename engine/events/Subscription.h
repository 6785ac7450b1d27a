#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

// Returned by every Add; removes exactly that entry. 0 is never issued.
using ListenerToken = std::uint64_t;

// Owns one listener entry of an Engine::Event (or of a signal built on one): destroying or resetting
// the handle removes the entry, also from a dispatch already running. Move-only. The handle may
// outlive its event; it then does nothing.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept
        : event_(std::move(other.event_)), end_(other.end_), token_(std::exchange(other.token_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::move(other.event_);
            end_ = other.end_;
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Ends the subscription now; afterwards the handle is empty.
    void Reset() {
        const ListenerToken token = std::exchange(token_, 0);
        if (token == 0) return;
        if (const std::shared_ptr<void*> event = std::exchange(event_, {}).lock()) end_(*event, token);
    }

    // The entry's token (0 when empty), as Add would have returned it.
    ListenerToken Token() const noexcept { return token_; }

private:
    template <class... Args>
    friend class Event;
    using End = void (*)(void* event, ListenerToken token);

    Subscription(std::weak_ptr<void*> event, End end, ListenerToken token) noexcept
        : event_(std::move(event)), end_(end), token_(token) {}

    std::weak_ptr<void*> event_;
    End end_ = nullptr;
    ListenerToken token_ = 0;
};

}  // namespace Engine
