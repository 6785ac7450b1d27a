#pragma once

#include <string>

#include "sdk/core/iap/ProductMeta.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// New store texts and price of one product.
struct MetaDiff {
    std::string productId;
    ProductMeta meta;

    bool operator==(const MetaDiff&) const = default;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
