#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

ENGINE_ENUM(PurchaseStatus, int32_t, (None, 0), (Purchased, 1))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
