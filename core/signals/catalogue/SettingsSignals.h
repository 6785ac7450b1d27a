#pragma once

#include "core/signals/ASignal.h"

// The settings popup's switches; each carries the new state (true: on).
namespace Common {

VANTOR_SIGNAL(Common, ChangeHapticState, bool);
VANTOR_SIGNAL(Common, ChangeMusicState, bool);
VANTOR_SIGNAL(Common, ChangeSoundState, bool);

}  // namespace Common
