#pragma once

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// Marks a static class whose public static fields are remote-configuration keys (field name = key,
// initial value = default). Attach it in the class's DescribeClass:
//     static void DescribeClass(Engine::StaticClassInfo& c) { c.Attach(RemoteConfigDefinitionClassAttribute{}); }
struct RemoteConfigDefinitionClassAttribute {};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
