/*
 * Escapes text for use in a URL component, byte by byte, so a multi-byte UTF-8 character becomes
 * several escapes.
 */
#include "engine/crypto/PercentEncoding.h"

namespace Engine::Crypto {

std::string PercentEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The worst case is three characters per byte, so the loop does not reallocate.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Where char is signed, 0xC3 would be negative and the shift below would give a negative
        // table index.
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '_' || b == '.' || b == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kDigits[b >> 4]);
            out.push_back(kDigits[b & 0x0F]);
        }
    }
    return out;
}

}  // namespace Engine::Crypto
