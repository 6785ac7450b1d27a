#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto {

// Random (version 4, RFC 4122 variant) GUIDs in the "D" text form: 32 lower-case hexadecimal digits
// in groups 8-4-4-4-12 joined by hyphens, 36 characters.
class Guid {
public:
    static constexpr std::string_view kEmpty = "00000000-0000-0000-0000-000000000000";

    static std::string NewGuid();
    // True for any GUID in the "D" form (hex digits of either case, hyphens in place); the version
    // and variant bits are not checked, since ids made elsewhere need not be version 4.
    static bool IsValid(std::string_view text);
};

}  // namespace Engine::Crypto
