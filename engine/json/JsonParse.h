#pragma once

// Parsing that never raises: for remote values and stored JSON, whose failure means "use the default".
//
//   auto json = Engine::TryParseJson(text);                 // empty optional + error line on bad text
//   auto rows = Engine::TryParseJsonAs<std::vector<Row>>(text, [](const std::string& line) {
//       AppLog::Error(line, "Parse");                       // callers route the line to their own log
//   });
//
// The line is "Could not parse json: {0}\n{1}" with the text and the error's message. An empty text
// gives the empty optional without a line.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace Engine {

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
        return Json::parse(text).template get<T>();
    } catch (const std::exception& e) {
        if (onError) onError(JsonErrorLine(text, e.what()));
        return std::nullopt;
    }
}

}  // namespace Engine
