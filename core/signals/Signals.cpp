#include "core/signals/Signals.h"

#include "engine/core/Resettables.h"

namespace Vantor::Utils {

void Signals::CreateHub() {
    hub_ = new SignalHub();
}

namespace {
[[maybe_unused]] const bool registered =
    Engine::Resettables::Register("Vantor.Utils.Signals", [] { Signals::RemoveAll(); });
}  // namespace

}  // namespace Vantor::Utils
