#pragma once

#include "engine/reflect/EnumMacro.h"

namespace Vantor::UIFramework {

// Whether a window opened while another is open or queued takes the foreground at once or waits.
ENGINE_ENUM(WindowPriority, int, (ForceForeground, 0), (Enqueue, 1))

}  // namespace Vantor::UIFramework
