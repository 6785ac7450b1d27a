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
        return Hub().Get<T>();
    }

    template <class... Listener>
    static void AddListenerToHash(std::string_view hash, Listener&&... listener) {
        Hub().AddListenerToHash(hash, std::forward<Listener>(listener)...);
    }
    template <class... Listener>
    static void RemoveListenerFromHash(std::string_view hash, Listener&&... listener) {
        Hub().RemoveListenerFromHash(hash, std::forward<Listener>(listener)...);
    }

    static void RemoveAll() { Hub().RemoveAll(); }

    // Created on first use and never destroyed: components torn down at exit may still unsubscribe.
    static SignalHub& Hub() {
        if (!hub_) [[unlikely]]
            CreateHub();
        return *hub_;
    }

private:
    static void CreateHub();

    static inline constinit SignalHub* hub_ = nullptr;
};

}  // namespace Vantor::Utils
