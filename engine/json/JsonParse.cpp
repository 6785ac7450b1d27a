#include "engine/json/JsonParse.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Engine {

std::string JsonErrorLine(std::string_view text, std::string_view error) {
    return fmt::format("Could not parse json: {0}\n{1}", text, error);
}

void LogJsonError(const std::string& line) {
    Log::Error(line);
}

std::optional<Json> TryParseJson(std::string_view text, const JsonErrorSink& onError) {
    return TryParseJsonAs<Json>(text, onError);
}

}  // namespace Engine
