#pragma once

#include <string_view>
#include <utility>

#include "core/signals/SignalHub.h"

namespace Vantor::Utils {

// The game's one signal hub. Callers keep no instances: they ask Get<T>() at every subscription,
// unsubscription and dispatch, e.g. Signals::Get<Common::LoadingFinished>().Dispatch();
class Signals {
public:
    template <EventClass T>
    static T& Get() {
        // A registered instance never moves, so its address is kept per type until RemoveAll: the
        // dispatch of a frame's signals costs one load here instead of the hub's lookup.
        if (ABaseSignal* known = Known<T>::instance) [[likely]]
            return static_cast<T&>(*known);
        T& instance = Hub().Get<T>();
        Remember(Known<T>::instance, instance);
        return instance;
    }

    template <class... Listener>
    static void AddListenerToHash(std::string_view hash, Listener&&... listener) {
        Hub().AddListenerToHash(hash, std::forward<Listener>(listener)...);
    }
    template <class... Listener>
    static void RemoveListenerFromHash(std::string_view hash, Listener&&... listener) {
        Hub().RemoveListenerFromHash(hash, std::forward<Listener>(listener)...);
    }

    static void RemoveAll();

    // Created on first use and never destroyed: components torn down at exit may still unsubscribe.
    // Drop its signals through RemoveAll above, which also forgets the kept addresses.
    static SignalHub& Hub() {
        if (!hub_) [[unlikely]]
            CreateHub();
        return *hub_;
    }

private:
    template <class T>
    struct Known {
        static inline constinit ABaseSignal* instance = nullptr;
    };

    static void CreateHub();
    static void Remember(ABaseSignal*& known, ABaseSignal& instance);

    static inline constinit SignalHub* hub_ = nullptr;
};

}  // namespace Vantor::Utils
