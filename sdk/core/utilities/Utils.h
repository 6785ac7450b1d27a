#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kelmwick::DaduzidozURE::Core::Utilities {

class Utils {
public:
    // The analytics form of a name: "LevelCompleted" -> "level_completed", "win streak" -> "win_streak",
    // "UIButton" -> "u_i_button". Null (empty optional) for an empty text.
    static std::optional<std::string> ToSnakeCase(std::string_view text);

    // A new random GUID: 32 lower-case hexadecimal digits in groups joined by hyphens.
    static std::string GenerateUUID();

    static std::string Base64Encode(std::string_view text);
    // Empty when the text is not Base64.
    static std::optional<std::string> Base64Decode(std::string_view base64);
    // Base64 without trailing "=", with '+' -> '-' and '/' -> '_'.
    static std::string EncodeBase64Url(std::string_view text);
    // The reverse, read as ASCII text (every byte above 127 becomes '?'); empty when malformed.
    static std::optional<std::string> DecodeBase64Url(std::string_view base64Url);

    static bool IsSDKTest();
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
