#pragma once

#include "core/signals/ASignal.h"

// Signals of the screen framework (namespace UI::Common).
namespace UI::Common {

// The screen manager has created the screen frame and every screen; the boot scene waits for it.
VANTOR_SIGNAL(UI.Common, AllUIInstancesCreated);

}  // namespace UI::Common
