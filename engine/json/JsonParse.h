#pragma once

// Parsing of outside text (remote answers, stored files, assets). Every such text goes through
// ParseJson: nlohmann parses iteratively, but copying, comparing and writing a value recurse once
// per level, so a document nested deeper than kMaxJsonDepth is refused before it is built, like any
// malformed text.
//
//   Engine::Json json = Engine::ParseJson(text);                         // raises a parse_error
//   auto doc = Engine::ParseJson<nlohmann::json>(text, /*allowExceptions=*/false);  // or discarded
//
// Parsing that never raises, for remote values and stored JSON whose failure means "use the default":
//
//   auto json = Engine::TryParseJson(text);                 // empty optional + error line on bad text
//   auto rows = Engine::TryParseJsonAs<std::vector<Row>>(text, [](const std::string& line) {
//       AppLog::Error(line, "Parse");                       // callers route the line to their own log
//   });
//
// The line is "Could not parse json: {0}\n{1}" with the text (cut to kJsonErrorTextChars) and the
// error's message. An empty text gives the empty optional without a line.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"

namespace Engine {

inline constexpr std::size_t kMaxJsonDepth = 128;
inline constexpr std::size_t kJsonErrorTextChars = 200;

// Raises nlohmann's parse_error when arrays and objects nest deeper than kMaxJsonDepth.
void CheckJsonDepth(std::string_view text);

// Raises nlohmann's parse_error on malformed or too deeply nested text; without exceptions such
// text gives a discarded value instead.
template <class BasicJson = Json>
BasicJson ParseJson(std::string_view text, bool allowExceptions = true) {
    try {
        CheckJsonDepth(text);
    } catch (const typename BasicJson::parse_error&) {
        if (allowExceptions) throw;
        return BasicJson(BasicJson::value_t::discarded);
    }
    return BasicJson::parse(text, nullptr, allowExceptions);
}

using JsonErrorSink = std::function<void(const std::string& line)>;

// The line written for a text that failed to parse or convert.
std::string JsonErrorLine(std::string_view text, std::string_view error);

// Writes the line to the engine's error log.
void LogJsonError(const std::string& line);

std::optional<Json> TryParseJson(std::string_view text, const JsonErrorSink& onError = LogJsonError);

// Parses and converts to T; a conversion error is reported like a parse error.
template <class T>
std::optional<T> TryParseJsonAs(std::string_view text, const JsonErrorSink& onError = LogJsonError) {
    if (text.empty()) return std::nullopt;
    try {
        if constexpr (std::is_same_v<T, Json>)
            return ParseJson(text);
        else
            return ParseJson(text).template get<T>();
    } catch (const std::exception& e) {
        if (onError) onError(JsonErrorLine(text, e.what()));
        return std::nullopt;
    }
}

}  // namespace Engine
