#pragma once

#include "gameplay/effects/VFXParameters.h"

namespace ContentGen {

// The combo bursts of the find effects (assets/Settings/VFXParameters.json).
VFXParameters BuildVFXParameters();

}  // namespace ContentGen
