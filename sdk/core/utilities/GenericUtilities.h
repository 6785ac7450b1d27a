#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/reflect/StaticRegistry.h"
#include "sdk/core/modules/ModuleRegistry.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

// Look-ups over the registries that stand in for reflection: static classes (save records,
// remote-configuration classes) and the platform classes of the installed modules.
class GenericUtilities {
public:
    // The static classes carrying the mark A, ordered by full name.
    template <class A>
    static std::vector<Engine::StaticClassInfo*> GetStaticTypesWithAttribute() {
        return Engine::StaticRegistry::ClassesWith<A>();
    }

    // The first static class whose simple name is `name`; null when none.
    static Engine::StaticClassInfo* GetClassType(std::string_view name);

    // The first class deriving from Base in an installed module of that kind; null when none.
    template <class Base>
    static const ModuleRegistry::Entry* GetModuleClassType(ModuleType moduleType, const Settings& settings) {
        return ModuleRegistry::FindModuleClass<Base>(moduleType, settings);
    }
    // The first class deriving from Base whose name does not start with "Dummy".
    template <class Base>
    static const ModuleRegistry::Entry* GetModuleClassTypeFromBase() {
        return ModuleRegistry::FindClassFromBase<Base>();
    }

    // The static field's value; the default, after an error line, when the class has no such field
    // or its value is not a T.
    template <class T>
    static T GetStaticFieldWithReflection(const Engine::StaticClassInfo& type, std::string_view fieldName,
                                          T defaultValue) {
        if (auto* member = type.FindMember(fieldName)) {
            try {
                return member->ToJson().template get<T>();
            } catch (const std::exception&) {
                // Reported below like a missing field.
            }
        }
        ReportMissingField(type, fieldName, Engine::ToJsonText(Engine::Json(defaultValue)));
        return defaultValue;
    }
    // Sets the static field from a JSON value; false, after an error line, when it has no such field
    // or the value does not convert (the field keeps its value).
    static bool SetStaticFieldWithReflection(Engine::StaticClassInfo& type, std::string_view fieldName,
                                             const Engine::Json& value);

    // The text without any whitespace character (Unicode separators included).
    static std::string RemoveWhitespace(std::string_view text);

    // An independent copy made through the value's stored form.
    template <class T>
    static T DeepCopy(const T& value) {
        return Engine::Json(value).template get<T>();
    }

private:
    static void ReportMissingField(const Engine::StaticClassInfo& type, std::string_view fieldName,
                                   const std::string& defaultText);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
