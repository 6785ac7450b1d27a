#pragma once

// Base of every static class whose members the registry lists (save records, remote-configuration
// classes). The class names itself and may attach its typed marks:
//
//   struct AdSaveData : Engine::StaticClass<AdSaveData> {
//       static constexpr std::string_view FullName = "SDKBinding.Ads.AdSaveData";
//       static void DescribeClass(Engine::StaticClassInfo& c) { c.Attach(SaveDefinitionClassAttribute{}); }
//       static inline Engine::StaticField<int> ShownCount{Descriptor(), "ShownCount", 0};
//   };
//
// FullName and DescribeClass must be public. Descriptor() creates the class's descriptor on first use
// (a function-local static), so a field may use it from its initialiser whatever the order.

#include <string>
#include <typeinfo>

#include "engine/reflect/StaticField.h"
#include "engine/reflect/StaticRegistry.h"

namespace Engine {

template <class Derived>
class StaticClass {
public:
    static StaticClassInfo& Descriptor() {
        static StaticClassInfo& info =
            StaticRegistry::Create(typeid(Derived), std::string(Derived::FullName), &Describe);
        return info;
    }

private:
    static void Describe(StaticClassInfo& info) {
        if constexpr (requires { Derived::DescribeClass(info); }) Derived::DescribeClass(info);
    }
};

// Touches each class so that it is registered (and linked in) before anybody lists the registry.
template <class... Classes>
void EnsureRegistered() {
    (static_cast<void>(Classes::Descriptor()), ...);
}

}  // namespace Engine
