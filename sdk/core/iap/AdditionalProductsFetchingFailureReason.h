#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// Why the store could not add the requested products.
ENGINE_ENUM(AdditionalProductsFetchingFailureReason, int32_t, (StoreNotInitialized, 0), (FetchingError, 1),
            (ProductsAlreadyFetched, 2), (FetchingInProgress, 3))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
