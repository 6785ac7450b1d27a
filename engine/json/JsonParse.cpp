/*
 * Supports JSON parsing with a depth check and error reporting. CheckJsonDepth scans the raw text
 * once, building no value, and throws before the parser runs. JsonErrorLine composes the line for
 * a failed text, and LogJsonError is the default sink that receives it.
 */
#include "engine/json/JsonParse.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/text/Utf.h"

namespace Engine {

void CheckJsonDepth(std::string_view text) {
    // Brackets outside strings are exactly the containers of a well-formed text; a malformed text
    // that passes is refused by the parser itself.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Level 128 passes and the 129th open bracket throws; i + 1 is the byte position
            // counted from 1.
            if (++depth > kMaxJsonDepth)
                throw Json::parse_error::create(
                    101, i + 1, fmt::format("syntax error - nesting deeper than {} levels", kMaxJsonDepth), nullptr);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test keeps a stray ] from wrapping the unsigned count.
            --depth;
        }
    }
}

std::string JsonErrorLine(std::string_view text, std::string_view error) {
    const std::string_view shown = Text::Utf8Prefix(text, kJsonErrorTextChars);
    return fmt::format("Could not parse json: {0}{1}\n{2}", shown, shown.size() < text.size() ? "..." : "", error);
}

void LogJsonError(const std::string& line) {
    Log::Error(line);
}

std::optional<Json> TryParseJson(std::string_view text, const JsonErrorSink& onError) {
    return TryParseJsonAs<Json>(text, onError);
}

}  // namespace Engine
