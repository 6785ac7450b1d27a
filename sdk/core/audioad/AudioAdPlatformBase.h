#pragma once

#include <string>

#include "sdk/core/PlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

// The contract of an audio-ad service.
class AudioAdPlatformBase : public PlatformBase {
public:
    virtual void SetUserId(const std::string& userId) = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd
