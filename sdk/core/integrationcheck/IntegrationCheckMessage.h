#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core {

class IIntegrationCheck;

// One finding of a module's configuration check.
struct IntegrationCheckMessage {
    ENGINE_NESTED_ENUM(Type, int32_t, (Warning, 0), (Error, 1))

    const IIntegrationCheck* integrationCheck = nullptr;  // the check that found it
    Type type = Type::Warning;
    std::string description;
};

}  // namespace Kelmwick::DaduzidozURE::Core
