#pragma once

#include <typeinfo>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/SaveSignals.h"
#include "engine/reflect/StaticClass.h"

namespace GameSystem::SaveSystem {

// Base of the records that save themselves at the end of a frame in which they changed: a setter
// stores its value, then calls HandleValueChange, and the auto-save (SaveManagerHelper) writes the
// record once, however many changes the frame brought.
template <class T>
class AAutoSaveData : public Engine::StaticClass<T> {
protected:
    static void HandleValueChange() { Vantor::Utils::Signals::Get<::Common::SaveDataChanged>().Dispatch(typeid(T)); }
};

}  // namespace GameSystem::SaveSystem
