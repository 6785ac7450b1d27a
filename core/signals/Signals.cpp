/*
 * Keeps the addresses cached by Signals::Get in step with the hub. Remember notes each cache cell
 * it fills, and RemoveAll, also run by the engine's reset, nulls those cells.
 */
#include "core/signals/Signals.h"

#include <vector>

#include "engine/core/Resettables.h"

namespace Vantor::Utils {

void Signals::CreateHub() {
    hub_ = new SignalHub();
}

namespace {
// Where Get keeps each type's instance; never destroyed, like the hub.
std::vector<ABaseSignal**>& KnownInstances() {
    static auto* known = new std::vector<ABaseSignal**>();
    return *known;
}
}  // namespace

void Signals::Remember(ABaseSignal*& known, ABaseSignal& instance) {
    known = &instance;
    KnownInstances().push_back(&known);
}

void Signals::RemoveAll() {
    Hub().RemoveAll();
    // A cell left set would make Get return a signal the hub no longer lists.
    for (ABaseSignal** known : KnownInstances()) *known = nullptr;
    KnownInstances().clear();
}

namespace {
[[maybe_unused]] const bool registered =
    Engine::Resettables::Register("Vantor.Utils.Signals", [] { Signals::RemoveAll(); });
}  // namespace

}  // namespace Vantor::Utils
