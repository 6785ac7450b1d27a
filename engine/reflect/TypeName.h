#pragma once

// A C++ type's readable name, for diagnostics and for the names that follow a type's full name.

#include <string>
#include <typeindex>

namespace Engine {

// "GameSystem::Data::GlobalSaveData" (the mangled name when it cannot be demangled).
std::string DemangledTypeName(std::type_index type);

// The same with points for "::" ("GameSystem.Data.GlobalSaveData"), as the old runtime printed a type.
std::string DottedTypeName(std::type_index type);

}  // namespace Engine
