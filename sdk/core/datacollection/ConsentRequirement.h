#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// Which consent the game asks for before data may be shared.
ENGINE_ENUM(ConsentRequirement, int32_t, (None, 0), (GDPR, 1), (PrivacyPolicy, 2))

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
