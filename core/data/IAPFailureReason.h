#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Modules::InAppPurchasing {

// Why a purchase did not complete; the screen manager picks the popup that follows from it.
ENGINE_ENUM(IAPFailureReason, int32_t, (None, 0), (PurchaseCancelled, 1), (LostConnection, 2),
            (DuplicateTransaction, 3))

}  // namespace GameSystem::Modules::InAppPurchasing
