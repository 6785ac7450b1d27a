#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// Why a purchase failed; 8 to 10 are reserved. The initialize_error_ values name a failed store start.
ENGINE_ENUM(PurchaseFailureReason, int32_t, (PurchasingUnavailable, 0), (ExistingPurchasePending, 1),
            (ProductUnavailable, 2), (SignatureInvalid, 3), (UserCancelled, 4), (PaymentDeclined, 5),
            (DuplicateTransaction, 6), (Unknown, 7), (IAPPlatformNotInitialized, 11),
            (initialize_error_PurchasingUnavailable, 12), (initialize_error_NoProductsAvailable, 13),
            (initialize_error_AppNotKnown, 14))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
