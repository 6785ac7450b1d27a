/*
 * Out-of-line half of the registry that holds one signal per event class. NextSlot hands out 0, 1,
 * 2 and so on, which index the hub's vectors; the lookup by name walks registration order instead.
 */
#include "core/signals/SignalHub.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/logging/AppLog.h"
#include "engine/log/Log.h"

namespace Vantor::Utils {

namespace SignalDetail {

size_t NextSlot() noexcept {
    static size_t next = 0;
    return next++;
}

void LogAlreadyRegistered(std::string_view signalName) {
    Engine::Log::Error(fmt::format("Signal already registered for type {0}", signalName));
}

void LogListenerException(std::string_view what, bool toEngineErrorLog) {
    if (toEngineErrorLog)
        Engine::Log::Error(what);
    else
        Common::AppLog::Error(what, "Dispatch");
}

}  // namespace SignalDetail

ISignal* SignalHub::GetSignalByHash(std::string_view hash) const {
    for (ISignal* signal : inOrder_)
        if (signal->Hash() == hash) return signal;
    return nullptr;
}

void SignalHub::RemoveAll() {
    // A dispatch that is running keeps its snapshot of the listeners and finishes with it.
    for (ABaseSignal* signal : inOrder_) signal->ClearListeners();
    // Only the pointer tables are emptied; instances_ still owns the objects, so Bind can reuse
    // them.
    inOrder_.clear();
    std::fill(registered_.begin(), registered_.end(), nullptr);
}

}  // namespace Vantor::Utils
