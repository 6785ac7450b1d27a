/*
 * Keeps the short time suffixes in step with the language, looks up terms and writes time spans as
 * text. Suffixes and subscription share one process-wide state: Initialize subscribes OnLocalize,
 * which replaces the suffixes as a whole or not at all, and Dispose ends that without restoring
 * the defaults. The time functions read the suffixes when called, so one span can read differently
 * after a language change.
 */
#include "core/localization/LocalizationHelper.h"

#include <fmt/format.h>

#include "core/logging/AppLog.h"
#include "engine/core/Resettables.h"
#include "engine/events/Subscription.h"
#include "engine/services/LocalizationService.h"
#include "engine/text/Text.h"

namespace Common::Localization {

namespace {

constexpr size_t kDateShortCount = 4;

struct State {
    // The suffix getters index 0 to 3 without a check. These defaults and the count test in
    // OnLocalize keep at least four entries here.
    std::vector<std::string> dateShorts{"d", "h", "m", "s"};
    Engine::Subscription localize;
};

// A function-local static is made on first use, so it does not depend on the order in which
// file-level statics are initialized.
State& Current() {
    static State state;
    return state;
}

// The registered reset replaces the whole state, so the default suffixes return and the held
// subscription goes with the old state.
const bool registered =
    Engine::Resettables::Register("Common.Localization.LocalizationHelper", [] { Current() = State(); });

Engine::LocalizationService& Service() {
    return Engine::LocalizationService::Instance();
}

}  // namespace

const std::vector<std::string>& LocalizationHelper::DateShorts() {
    return Current().dateShorts;
}

void LocalizationHelper::Initialize() {
    Current().localize = Service().OnLocalizeEvent().Subscribe(&LocalizationHelper::OnLocalize);
}

void LocalizationHelper::Dispose() {
    Current().localize.Reset();
}

void LocalizationHelper::OnLocalize() {
    // Unfixed: the right-to-left fix reverses a line, which would reverse the order of the suffixes.
    const std::string list =
        Service().TryGetTranslation(std::string(CommonPrefix) + "DateShorts", /*fixRtl*/ false);
    std::vector<std::string> parts = Engine::Text::Split(list, ",");
    // More than four parts are accepted; the getters use the first four.
    if (parts.size() < kDateShortCount) {
        AppLog::Error(
            fmt::format("Common/DateShorts must hold {} suffixes separated by \",\"; keeping \"{}\"",
                        kDateShortCount, Engine::Text::Join(Current().dateShorts, ",")),
            "OnLocalize");
        return;
    }
    Current().dateShorts = std::move(parts);
}

std::string LocalizationHelper::GetTranslation(std::string_view term) {
    return Service().TryGetTranslation(term, /*fixRtl*/ true);
}

std::string LocalizationHelper::GetTranslation(std::string_view prefix, std::string_view term) {
    std::string name(prefix);
    name += term;
    return GetTranslation(name);
}

void LocalizationHelper::ApplyLocalizationParams(std::string& text) {
    Service().ApplyParameters(text);
}

std::string LocalizationHelper::GetTimeAsString(Engine::TimeSpan span, int timeIndent) {
    const int days = span.Days();
    const int hours = span.Hours();
    const int minutes = span.Minutes();
    const int seconds = span.Seconds();
    // Written before each unit after the days, so the text never ends in a blank.
    const char* blank = days > 0 ? " " : "";
    std::string text;
    int written = 0;
    if (days > 0) {
        text += fmt::format("{}{}", days, DayShortSuffix());
        // The count is at least 1 when compared, so a timeIndent of 0 never matches and all
        // positive units are written. Zero units are not counted: 1 day, 5 minutes and 3 seconds
        // with a limit of 2 give "1d 5m".
        if (++written == timeIndent) return text;
    }
    if (hours > 0) {
        text += fmt::format("{}{}{}", blank, hours, HourShortSuffix());
        if (++written == timeIndent) return text;
    }
    if (minutes > 0) {
        text += fmt::format("{}{}{}", blank, minutes, MinuteShortSuffix());
        if (++written == timeIndent) return text;
    }
    if (seconds > 0) text += fmt::format("{}{}{}", blank, seconds, SecondShortSuffix());
    return text;
}

std::string LocalizationHelper::GetTimeAsString(int32_t minutes, int timeIndent) {
    return GetTimeAsString(Engine::TimeSpan::FromMinutes(minutes), timeIndent);
}

std::string LocalizationHelper::GetTimeMinuteAsString(Engine::TimeSpan span, int) {
    // Counts days and hours as minutes too and truncates. A negative span gives no positive
    // minutes or seconds and so ends in the empty text.
    const int64_t totalMinutes = span.Ticks() / Engine::TimeSpan::TicksPerMinute;
    if (totalMinutes > 0) return fmt::format("{} {}", totalMinutes, MinuteShortSuffix());
    if (span.Seconds() > 0) return fmt::format("{} {}", span.Seconds(), SecondShortSuffix());
    return {};
}

}  // namespace Common::Localization
