/*
 * Turns a type's runtime name into readable text through the C++ ABI's demangler, and derives the
 * dotted form from that result.
 */
#include "engine/reflect/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string DemangledTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its text with malloc, so free has to release it.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string DottedTypeName(std::type_index type) {
    const std::string name = DemangledTypeName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t at = 0; at < name.size(); ++at) {
        if (name.compare(at, 2, "::") == 0) {
            dotted += '.';
            // Skips the second colon too: "A::B" becomes "A.B".
            ++at;
        } else {
            dotted += name[at];
        }
    }
    return dotted;
}

}  // namespace Engine
