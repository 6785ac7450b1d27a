#pragma once

#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// Up to ten remote A/B test assignments, each the JSON of one test (empty when unused).
struct ABRemoteConfigs : RemoteConfigClass<ABRemoteConfigs> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.RemoteConfig.ABRemoteConfigs";

    static inline Engine::StaticField<std::string> ABTestConfig1{Descriptor(), "ABTestConfig1", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig2{Descriptor(), "ABTestConfig2", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig3{Descriptor(), "ABTestConfig3", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig4{Descriptor(), "ABTestConfig4", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig5{Descriptor(), "ABTestConfig5", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig6{Descriptor(), "ABTestConfig6", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig7{Descriptor(), "ABTestConfig7", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig8{Descriptor(), "ABTestConfig8", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig9{Descriptor(), "ABTestConfig9", std::string()};
    static inline Engine::StaticField<std::string> ABTestConfig10{Descriptor(), "ABTestConfig10", std::string()};
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
