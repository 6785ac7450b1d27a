#pragma once

// Base of every static class whose members the registry lists (save records, remote-configuration
// classes). The class names itself and may attach its typed marks:
//
//   struct AdSaveData : Engine::StaticClass<AdSaveData> {
//       static constexpr std::string_view FullName = "SDKBinding.Ads.AdSaveData";
//       static void DescribeClass(Engine::StaticClassInfo& c) { c.Attach(SaveDefinitionClassAttribute{}); }
//       ENGINE_FIELD(int, ShownCount, 0);
//   };
//
// FullName and DescribeClass must be public. Descriptor() creates the class's descriptor on first use
// (a function-local static), so a field may use it from its initialiser whatever the order.
//
// ENGINE_FIELD(Type, Name, default[, declaration]) declares a field registered (and so stored) under
// the member's own name, which cannot be mistyped; ENGINE_CONVERTED_FIELD(Type, Converter, Name,
// default[, declaration]) gives it a JSON converter too. The default may be a braced list or an
// Engine::DefaultBy factory; a type whose name holds a comma needs an alias. Spell the field out only
// where the registered name differs from the member's:
//   static inline Engine::StaticField<int> Shown{Descriptor(), "ShownCount", 0};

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

// In the body of a static class (see above).
#define ENGINE_FIELD(Type, Name, ...)                \
    static inline ::Engine::StaticField<Type> Name { \
        Descriptor(), #Name, __VA_ARGS__             \
    }
#define ENGINE_CONVERTED_FIELD(Type, Converter, Name, ...)      \
    static inline ::Engine::StaticField<Type, Converter> Name { \
        Descriptor(), #Name, __VA_ARGS__                        \
    }
