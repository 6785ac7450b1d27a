#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "core/logging/AppLog.h"
#include "engine/json/Json.h"

namespace Common {

// The one-call JSON parse that never throws, for remote values and stored JSON. T is what the caller
// falls back from: a std::optional<X> or std::shared_ptr<X> reads as empty, a plain value type as T{}
// (all zero). A failure is logged once; empty text is silently empty.
template <class T>
class NullableJsonParser {
public:
    static T Parse(std::string_view json) {
        if (json.empty()) return T{};
        try {
            return Engine::Json::parse(json).template get<T>();
        } catch (const std::exception& e) {
            LogFailure(json, e.what());
        } catch (...) {
            LogFailure(json, "unknown error");
        }
        return T{};
    }

private:
    static void LogFailure(std::string_view json, std::string_view error) {
        AppLog::Error(fmt::format("Could not parse json: {0}\n{1}", json, error), "Parse");
    }
};

}  // namespace Common
