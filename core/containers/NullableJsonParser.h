#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/logging/AppLog.h"
#include "engine/json/JsonParse.h"

namespace Common {

// The one-call JSON parse that never throws, for remote values and stored JSON. T is what the caller
// falls back from: a std::optional<X> or std::shared_ptr<X> reads as empty, a plain value type as T{}
// (all zero). A failure is logged once; empty text is silently empty.
template <class T>
class NullableJsonParser {
public:
    static T Parse(std::string_view json) {
        auto parsed = Engine::TryParseJsonAs<T>(json, [](const std::string& line) { AppLog::Error(line, "Parse"); });
        return parsed ? std::move(*parsed) : T{};
    }
};

}  // namespace Common
