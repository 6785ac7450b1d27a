#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/signals/ASignal.h"

namespace Vantor::Utils {

// An event class: default-constructible, derived from one of the signal shapes, with its
// namespace-qualified name as `static constexpr std::string_view SignalName` (VANTOR_SIGNAL writes it).
template <class T>
concept EventClass = std::derived_from<T, ABaseSignal> && std::default_initializable<T> && requires {
    { T::SignalName } -> std::convertible_to<std::string_view>;
};

namespace SignalDetail {
size_t NextSlot() noexcept;

// Each event class gets a dense number on first use; the hub indexes its instances by it, so Get is
// one bounds check and one load. Main thread only, like the rest of the bus, hence no guard.
template <class T>
struct Slot {
    static inline constinit size_t value = static_cast<size_t>(-1);
};

template <class T>
size_t SlotOf() noexcept {
    size_t& slot = Slot<T>::value;
    if (slot == static_cast<size_t>(-1)) [[unlikely]]
        slot = NextSlot();
    return slot;
}

void LogAlreadyRegistered(std::string_view signalName);
}  // namespace SignalDetail

// Holds exactly one instance per event class, created on first request.
class SignalHub {
public:
    SignalHub() = default;
    SignalHub(const SignalHub&) = delete;
    SignalHub& operator=(const SignalHub&) = delete;

    template <EventClass T>
    T& Get() {
        const size_t slot = SignalDetail::SlotOf<T>();
        if (slot < registered_.size() && registered_[slot]) return static_cast<T&>(*registered_[slot]);
        return static_cast<T&>(Bind<T>());
    }

    // Registers a new instance of T, or logs "Signal already registered for type {0}" and returns the
    // registered one unchanged. An instance dropped by RemoveAll comes back empty instead of being
    // created again.
    template <EventClass T>
    ISignal& Bind() {
        const size_t slot = SignalDetail::SlotOf<T>();
        if (slot < registered_.size() && registered_[slot]) {
            SignalDetail::LogAlreadyRegistered(T::SignalName);
            return *registered_[slot];
        }
        if (slot >= instances_.size()) {
            instances_.resize(slot + 1);
            registered_.resize(slot + 1, nullptr);
        }
        if (!instances_[slot]) instances_[slot] = std::make_unique<T>();
        ABaseSignal* instance = instances_[slot].get();
        registered_[slot] = instance;
        inOrder_.push_back(instance);
        return *instance;
    }

    // The first registered signal whose Hash equals `hash` (ordinal); nothing is created by name.
    ISignal* GetSignalByHash(std::string_view hash) const;

    // Only parameterless signals that already exist take part; anything else is ignored.
    template <class... Listener>
    void AddListenerToHash(std::string_view hash, Listener&&... listener) {
        if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash)))
            signal->AddListener(std::forward<Listener>(listener)...);
    }
    template <class... Listener>
    void RemoveListenerFromHash(std::string_view hash, Listener&&... listener) {
        if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash)))
            signal->RemoveListener(std::forward<Listener>(listener)...);
    }

    // Drops every signal with all its listeners: afterwards each Get<T>() gives an instance without
    // listeners, and nothing is found by hash until it is requested again.
    void RemoveAll();

private:
    std::vector<std::unique_ptr<ABaseSignal>> instances_;  // by slot; kept for the hub's lifetime
    std::vector<ABaseSignal*> registered_;                 // by slot; null when not registered
    std::vector<ABaseSignal*> inOrder_;                    // registration order, for the walk by hash
};

}  // namespace Vantor::Utils
