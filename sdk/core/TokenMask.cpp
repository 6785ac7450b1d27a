/*
 * Masks a token for display, measuring it in UTF-16 units rather than bytes.
 */
#include "sdk/core/TokenMask.h"

#include "engine/text/Utf.h"

namespace Kelmwick::DaduzidozURE::Core {

std::string MaskToken(std::string_view token) {
    if (token.empty()) return {};
    const size_t length = Engine::Text::Utf16Length(token);
    // With four or fewer units, the kept tail would be the whole token.
    if (length <= 4) return std::string(kTokenMask);
    return std::string(kTokenMask) + Engine::Text::Utf16Substring(token, length - 4);
}

}  // namespace Kelmwick::DaduzidozURE::Core
