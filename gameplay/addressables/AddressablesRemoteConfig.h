#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Addressable {

// How many levels of downloadable content the buffer holds ahead of the player; read at each fill.
struct AddressablesRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<AddressablesRemoteConfig> {
    static constexpr std::string_view FullName = "Addressable.AddressablesRemoteConfig";

    // An initial fill: the current level and the ones after it.
    ENGINE_FIELD(int32_t, AddressableLevelBufferInitialSize, 10, Engine::Member::Range(1, 1000));
    // A refill runs only when the buffer holds at most this many contents (unless forced).
    ENGINE_FIELD(int32_t, AddressableLevelBufferMinSize, 15, Engine::Member::Range(0, 1000));
    // A refill tops the buffer up to this many contents.
    ENGINE_FIELD(int32_t, AddressableLevelBufferMaxSize, 16, Engine::Member::Range(1, 1000));
};

}  // namespace Addressable
