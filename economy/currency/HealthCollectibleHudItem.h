#pragma once

#include "economy/currency/CollectibleHudItemBase.h"

namespace UI::Currency::Gold {

// A heart: the common flight as it is; its trail is left as the template made it.
class HealthCollectibleHudItem : public CollectibleHudItemBase {};

}  // namespace UI::Currency::Gold
