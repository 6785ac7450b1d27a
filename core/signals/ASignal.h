#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "core/signals/ABaseSignal.h"
#include "engine/events/Event.h"

namespace Vantor::Utils {

namespace SignalDetail {
// A listener's exception ends the dispatch and is logged here. Two-value signals write it straight to
// the engine's error log; every other shape writes an AppLog error tagged "Dispatch".
void LogListenerException(std::string_view what, bool toEngineErrorLog);
}  // namespace SignalDetail

// A signal with zero to five payload values. Listeners are those of Engine::Event: an owner with a
// member function, a free function, an owner + key with a callable, or an anonymous callable (removed
// by the returned token). Listeners run in the order they were added, on the dispatcher's thread.
template <class... Args>
class ASignal : public ABaseSignal {
    static_assert(sizeof...(Args) <= 5, "a signal carries at most five payload values");

public:
    template <class... Listener>
    Engine::ListenerToken AddListener(Listener&&... listener) {
        return callback_.Add(std::forward<Listener>(listener)...);
    }

    // Adds a listener and returns the handle that owns it; the entry goes when the handle does (see
    // Engine::Event::Subscribe). The way components subscribe.
    template <class... Listener>
    [[nodiscard]] Engine::Subscription Subscribe(Listener&&... listener) {
        return callback_.Subscribe(std::forward<Listener>(listener)...);
    }

    // Removes the last listener equal to the one given; an absent listener is ignored.
    template <class... Listener>
    void RemoveListener(Listener&&... listener) {
        callback_.Remove(std::forward<Listener>(listener)...);
    }

    // Calls the listeners as they stood when the dispatch began. A listener that throws stops this
    // dispatch; the exception is logged and never reaches the dispatcher. Inlined: a call costs more
    // than dispatching to one listener.
    [[gnu::always_inline]] void Dispatch(Args... values) {
        if (callback_.Empty()) return;  // inline: most dispatches of a frame reach nobody
        try {
            callback_.Invoke(std::forward<Args>(values)...);
        } catch (const std::exception& e) {
            SignalDetail::LogListenerException(e.what(), kLogsToEngineError);
        } catch (...) {
            SignalDetail::LogListenerException("unknown exception", kLogsToEngineError);
        }
    }

protected:
    explicit ASignal(std::string_view hash) noexcept : ABaseSignal(hash) {}

private:
    // Two-value signals report a listener's exception straight to the engine's error log, unformatted;
    // the others through AppLog with the tag "Dispatch".
    static constexpr bool kLogsToEngineError = sizeof...(Args) == 2;

    void ClearListeners() final { callback_.Clear(); }

    Engine::Event<Args...> callback_;
};

}  // namespace Vantor::Utils

// Declares an event class in one line, inside its namespace:
//   namespace Common { VANTOR_SIGNAL(Common, AppStateChanged, AppState, AppState); }
//   namespace GameSystem::Gameplay { VANTOR_SIGNAL(GameSystem.Gameplay, NoAdsShown); }
// The first argument is the namespace written with points: it forms the signal's Hash.
#define VANTOR_SIGNAL(NamespacePath, Name, ...)                                  \
    class Name final : public ::Vantor::Utils::ASignal<__VA_ARGS__> {            \
    public:                                                                      \
        static constexpr std::string_view SignalName = #NamespacePath "." #Name; \
        Name() noexcept : ASignal(SignalName) {}                                 \
    }
