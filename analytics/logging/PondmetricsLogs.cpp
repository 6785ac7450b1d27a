/*
 * Writes the analytics client's log lines to the engine's log channels, behind one shared
 * verbosity level. Init stores the start time and the level; each logging call then checks the
 * level first and builds its text with Format only if the line will be written. Both values live
 * in atomics for the whole process, so a change made on one thread applies to later lines from
 * every thread.
 */
#include "analytics/logging/PondmetricsLogs.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdint>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "sdk/core/utilities/DeviceUtils.h"

namespace Kelmwick::Pondmetrics {

namespace {

constexpr auto kInitialLevel = PondmetricsLogs::LogLevel::Error;

// The atomic is created on first use, so static initialisers in other files can reach it whatever
// order they run in.
std::atomic<int>& Level() {
    static std::atomic<int> level{static_cast<int>(kInitialLevel)};
    return level;
}

// Ticks of the UTC start time; 0 until Init, which reads as "now" at the first line.
std::atomic<int64_t>& StartTicks() {
    static std::atomic<int64_t> ticks{0};
    return ticks;
}

// Runs during static initialisation. The callback puts both atomics back to their starting values,
// so a level or start time set earlier does not survive a reset.
const bool registered = Engine::Resettables::Register("Kelmwick.Pondmetrics.PondmetricsLogs", [] {
    Level() = static_cast<int>(kInitialLevel);
    StartTicks() = 0;
});

// Larger values are more verbose: at Warning, an Error line passes and an Info line does not. None
// lies below Error, so it stops both.
bool Allows(PondmetricsLogs::LogLevel level) { return Level().load() >= static_cast<int>(level); }

}  // namespace

void PondmetricsLogs::Init(LogLevel level, double secondsSinceStart) {
    StartTicks() = Engine::Clock::UtcNow().AddSeconds(-secondsSinceStart).Ticks();
    SetLogLevel(level, false);
}

void PondmetricsLogs::SetLogLevel(LogLevel level, bool force) {
    // On a live install every unforced request ends as Error, including None, which would
    // otherwise silence errors too.
    if (!force && DaduzidozURE::Core::Utilities::DeviceUtils::IsAppLive()) level = LogLevel::Error;
    Level() = static_cast<int>(level);
}

PondmetricsLogs::LogLevel PondmetricsLogs::CurrentLevel() { return static_cast<LogLevel>(Level().load()); }

Engine::DateTime PondmetricsLogs::StartTime() {
    const int64_t ticks = StartTicks().load();
    // Without Init both ends of the subtraction in Format are the current time, so the seconds
    // come out close to zero.
    return ticks == 0 ? Engine::Clock::UtcNow() : Engine::DateTime(ticks, Engine::DateTimeKind::Utc);
}

std::string PondmetricsLogs::Format(std::string_view tag, std::string_view levelWord, std::string_view message) {
    const double seconds = (Engine::Clock::UtcNow() - StartTime()).TotalSeconds();
    return fmt::format("[{0}-{1}] [Fr:{2}] {3} | {4}", "Pondmetrics", levelWord, Engine::Numbers::RoundTrip(seconds),
                       message, tag);
}

void PondmetricsLogs::Debug(std::string_view message, std::string_view tag) {
    if (Allows(LogLevel::Debug)) Engine::Log::Info(Format(tag, "DEBUG", message));
}

void PondmetricsLogs::Info(std::string_view message, std::string_view tag) {
    if (Allows(LogLevel::Info)) Engine::Log::Info(Format(tag, "INFO", message));
}

void PondmetricsLogs::Warning(std::string_view message, std::string_view tag) {
    if (Allows(LogLevel::Warning)) Engine::Log::Warning(Format(tag, "WARNING", message));
}

void PondmetricsLogs::Error(std::string_view message, std::string_view tag) {
    if (Allows(LogLevel::Error)) Engine::Log::Error(Format(tag, "ERROR", message));
}

void PondmetricsLogs::Error(const std::exception& error, std::string_view tag) { Error(error.what(), tag); }

// The text goes out without the prefix, the seconds or the tag, so it does not pass through
// Format.
void PondmetricsLogs::Exception(const std::exception& error, std::string_view /*tag*/) {
    if (Allows(LogLevel::Error)) Engine::Log::Exception(error.what());
}

void PondmetricsLogs::Editor(std::string_view message, std::string_view tag) {
    // The level plays no part here: even at None the line is written inside the editor.
    if (Engine::Platform::IsEditor()) Engine::Log::Info(Format(tag, "EDITOR", message));
}

}  // namespace Kelmwick::Pondmetrics
