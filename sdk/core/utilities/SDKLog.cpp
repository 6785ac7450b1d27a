/*
 * Filters SDK log lines by one process-wide level and passes the rest to the engine log in a
 * common format. The level starts at Error and returns there on an engine reset. SetLogLevel()
 * consults DeviceUtils, which itself logs through this class, so lines from a store lookup are
 * filtered by the level in force before the change.
 */
#include "sdk/core/utilities/SDKLog.h"

#include <fmt/format.h>

#include <atomic>
#include <string>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "sdk/core/utilities/DeviceUtils.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {

constexpr LogLevel kInitialLevel = LogLevel::Error;

// Asynchronous database writes log from their worker thread.
std::atomic<int>& CurrentLevel() {
    static std::atomic<int> level{static_cast<int>(kInitialLevel)};
    return level;
}

const bool registered = Engine::Resettables::Register(
    "Kelmwick.DaduzidozURE.Core.SDKLog", [] { CurrentLevel() = static_cast<int>(kInitialLevel); });

// A higher number means more detail: at Error, Warning and Info lines are dropped, while at Debug
// they pass.
bool Allows(LogLevel level) { return CurrentLevel().load() >= static_cast<int>(level); }

}  // namespace

std::string SDKLog::FormatLine(std::string_view levelWord, std::string_view message, std::string_view tag) {
    // For example, level word ERROR, message "shown" and tag "Tag" give "[Kelmwick-ERROR] shown |
    // Tag".
    return fmt::format("[{0}-{1}] {2} | {3}", "Kelmwick", levelWord, message, tag);
}

void SDKLog::Debug(std::string_view message, std::string_view tag) {
    if (Allows(LogLevel::Debug)) Engine::Log::Info(FormatLine("DEBUG", message, tag));
}

void SDKLog::Info(std::string_view message, std::string_view tag) {
    if (Allows(LogLevel::Info)) Engine::Log::Info(FormatLine("INFO", message, tag));
}

void SDKLog::Warning(std::string_view message, std::string_view tag) {
    if (Allows(LogLevel::Warning)) Engine::Log::Warning(FormatLine("WARNING", message, tag));
}

void SDKLog::Error(std::string_view message, std::string_view tag) {
    if (Allows(LogLevel::Error)) Engine::Log::Error(FormatLine("ERROR", message, tag));
}

void SDKLog::Exception(const std::exception& exception, std::string_view tag) {
    if (Allows(LogLevel::Error)) Engine::Log::Exception(FormatLine("ERROR", exception.what(), tag));
}

Core::LogLevel SDKLog::LogLevel() { return static_cast<Core::LogLevel>(CurrentLevel().load()); }

void SDKLog::SetLogLevel(Core::LogLevel level, bool force) {
    // On a live installation any requested level becomes Error unless forced. With force the store
    // is not looked up at all.
    if (!force && Utilities::DeviceUtils::IsAppLive()) level = Core::LogLevel::Error;
    CurrentLevel() = static_cast<int>(level);
}

}  // namespace Kelmwick::DaduzidozURE::Core
