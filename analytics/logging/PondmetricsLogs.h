#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "sdk/core/settings/LogLevel.h"

namespace Kelmwick::Pondmetrics {

// The analytics client's log writer: "[Pondmetrics-LEVEL] [Fr:seconds] message | tag" on the engine's
// channels. The slot after "Fr:" holds the seconds since the application started, not a frame. The
// upload loop logs from worker threads, so the level and the start time are atomics.
class PondmetricsLogs {
public:
    using LogLevel = DaduzidozURE::Core::LogLevel;

    // `secondsSinceStart` is the engine's game time since start; the start time is now minus that.
    static void Init(LogLevel level, double secondsSinceStart);
    // A build installed from a live store logs errors only, unless forced.
    static void SetLogLevel(LogLevel level, bool force);
    static LogLevel CurrentLevel();
    static Engine::DateTime StartTime();

    static void Debug(std::string_view message, std::string_view tag);
    static void Info(std::string_view message, std::string_view tag);
    static void Warning(std::string_view message, std::string_view tag);
    static void Error(std::string_view message, std::string_view tag);
    static void Error(const std::exception& error, std::string_view tag);
    // The exception's own text, on the engine's exception channel.
    static void Exception(const std::exception& error, std::string_view tag);
    // Written only inside the editor.
    static void Editor(std::string_view message, std::string_view tag);

    static std::string Format(std::string_view tag, std::string_view levelWord, std::string_view message);
};

}  // namespace Kelmwick::Pondmetrics
