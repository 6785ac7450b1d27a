/*
 * Declares the ten string keys ABTestConfig1 to ABTestConfig10. RemoteConfigClass attaches the
 * mark under which each field's name is its remote key and its initial value the default.
 */
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// Up to ten remote A/B test assignments, each the JSON of one test (empty when unused).
struct ABRemoteConfigs : RemoteConfigClass<ABRemoteConfigs> {
    // Spelled out as text, so renaming or moving the struct does not change it by itself.
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.RemoteConfig.ABRemoteConfigs";

    // Renaming a field changes the key it answers to. The lower length bound of 0 admits the empty
    // default.
    ENGINE_FIELD(std::string, ABTestConfig1, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig2, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig3, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig4, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig5, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig6, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig7, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig8, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig9, std::string(), Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, ABTestConfig10, std::string(), Engine::Member::Length(0, 4096));
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
