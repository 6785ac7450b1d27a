#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Modules {

// Where a shared service controller of the adapter modules stands in its one-time start.
ENGINE_ENUM(InitializeStatus, int32_t, (None, 0), (InitializeWorking, 1), (Initialized, 2),
            (NotInitialized, 3))

}  // namespace Kelmwick::DaduzidozURE::Modules
