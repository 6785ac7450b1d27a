#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "sdk/core/settings/LogLevel.h"

namespace Kelmwick::DaduzidozURE::Core {

// The SDK's log writer: "[Kelmwick-LEVEL] message | tag" on the engine's log channels.
// The tag is, by convention, the calling method's name.
class SDKLog {
public:
    static void Debug(std::string_view message, std::string_view tag = {});
    static void Info(std::string_view message, std::string_view tag = {});
    static void Warning(std::string_view message, std::string_view tag = {});
    static void Error(std::string_view message, std::string_view tag = {});
    // An error line on the exception channel.
    static void Exception(const std::exception& exception, std::string_view tag = {});

    static Core::LogLevel LogLevel();
    // A live installation (installed from a store) logs errors only, unless forced.
    static void SetLogLevel(Core::LogLevel level, bool force = false);

    // The formatted line, without writing it.
    static std::string FormatLine(std::string_view levelWord, std::string_view message, std::string_view tag);
};

}  // namespace Kelmwick::DaduzidozURE::Core
