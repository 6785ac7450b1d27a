/*
 * Turns a stand-by platform's call into one debug line. Log passes its arguments through the
 * ArgumentText overloads, chosen by type at compile time, and joins the resulting texts.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/reflect/EnumMacro.h"
#include "sdk/core/datacollection/UnifiedConsentStatus.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::DummyCallLog {

// The text an argument shows in a stand-by platform's debug line.
inline std::string ArgumentText(std::string_view text) {
    return std::string(text);
}
// Without this overload a string literal would convert to bool in preference to a string class and
// show as "True".
inline std::string ArgumentText(const char* text) {
    return text != nullptr ? text : "";
}
inline std::string ArgumentText(const std::string& text) {
    return text;
}
// As an exact non-template match, this wins over the arithmetic template below.
inline std::string ArgumentText(bool value) {
    return value ? "True" : "False";
}
inline std::string ArgumentText(const DataCollection::UnifiedConsentStatus& status) {
    return status.ToString();
}
inline std::string ArgumentText(const Engine::Json& json) {
    return Engine::ToJsonText(json);
}
inline std::string ArgumentText(const std::vector<std::string>& texts) {
    return fmt::format("{}", fmt::join(texts, ","));
}
template <class T>
requires std::is_arithmetic_v<T> std::string ArgumentText(T value) {
    if constexpr (std::is_integral_v<T>)
        return fmt::format("{}", value);
    else
        return Engine::Numbers::RoundTrip(value);
}
template <Engine::ReflectedEnum E>
std::string ArgumentText(E value) {
    return Engine::ToString(value);
}

// "Dummy <operation> triggered with <a>, <b> params." at debug level, or "... triggered without
// params." for an operation without arguments.
template <class... Args>
void Log(std::string_view operation, const Args&... args) {
    // An empty pack would otherwise leave a gap between "with" and "params.".
    if constexpr (sizeof...(Args) == 0) {
        SDKLog::Debug(fmt::format("Dummy {} triggered without params.", operation), operation);
    } else {
        // Converting first gives fmt::join one element type. Empty texts keep their place:
        // "campaign_name" and "" become "campaign_name, ".
        const std::vector<std::string> texts{ArgumentText(args)...};
        SDKLog::Debug(fmt::format("Dummy {} triggered with {} params.", operation, fmt::join(texts, ", ")),
                      operation);
    }
}

}  // namespace Kelmwick::DaduzidozURE::Core::DummyCallLog
