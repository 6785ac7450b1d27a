/*
 * Looks events up by signal name: Reaction adds a missing one, while Raise only searches, so
 * raising an unknown signal adds no entry.
 */
#include "engine/render/SignalReactions.h"

namespace Engine {

Engine::Event<>& SignalReactions::Reaction(std::string_view signal) {
    const auto it = reactions_.find(signal);
    return it != reactions_.end() ? it->second : reactions_[std::string(signal)];
}

void SignalReactions::Raise(std::string_view signal) {
    const auto it = reactions_.find(signal);
    if (it != reactions_.end()) it->second.Invoke();
}

}  // namespace Engine
