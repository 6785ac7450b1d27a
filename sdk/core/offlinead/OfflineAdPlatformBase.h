#pragma once

#include "sdk/core/PlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

// The contract of an offline-ad service (ads shown without a connection).
class OfflineAdPlatformBase : public PlatformBase {
protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd
