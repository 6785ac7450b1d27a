#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Engine {

// What happens when a timeline raises a signal: one event per signal name, made on first use. A
// signal without listeners does nothing.
//
//   reactions->Reaction("ChestEntranceEnd").Add(this, &ChestAnimationPlayer::HandleEntranceEnd);
//   runner->SetSignalReceiver(reactions);
class SignalReactions : public Component {
public:
    Engine::Event<>& Reaction(std::string_view signal);
    void Raise(std::string_view signal);

private:
    // Node-based: a reaction added while another runs keeps every event in place.
    std::map<std::string, Engine::Event<>, std::less<>> reactions_;
};

}  // namespace Engine
