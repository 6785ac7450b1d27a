#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/TimeSpan.h"

namespace Common::Localization {

// The game's layer over the localization service: term names from fixed category prefixes, the
// translations, and time spans written with the localized short suffixes of days, hours, minutes and
// seconds.
class LocalizationHelper {
public:
    static constexpr std::string_view CommonPrefix = "Common/";
    static constexpr std::string_view CurrencyPrefix = "Currency/";
    static constexpr std::string_view PanelPrefix = "Panels/";
    static constexpr std::string_view TournamentPrefix = "Tournament/";
    static constexpr std::string_view RacePrefix = "Race/";
    static constexpr std::string_view WheelPrefix = "Wheel/";
    static constexpr std::string_view PiggyBankPrefix = "PiggyBank/";

    // Day, hour, minute and second suffixes: "d", "h", "m", "s" until the first localize event.
    static const std::vector<std::string>& DateShorts();

    // Follows the service's localize event until Dispose.
    static void Initialize();
    static void Dispose();
    // Reads the suffixes from the common term "DateShorts" (four texts separated by ",", in that order
    // also in right-to-left languages). A translation with fewer parts keeps the suffixes as they
    // were, with an error line.
    static void OnLocalize();

    // The current language's text, right-to-left lines fixed for display, parameters left as written.
    static std::string GetTranslation(std::string_view term);
    static std::string GetTranslation(std::string_view prefix, std::string_view term);
    static std::string GetCommonTranslation(std::string_view term) {
        return GetTranslation(CommonPrefix, term);
    }
    static std::string GetCurrencyTranslation(std::string_view term) {
        return GetTranslation(CurrencyPrefix, term);
    }
    static std::string GetPanelTranslation(std::string_view term) {
        return GetTranslation(PanelPrefix, term);
    }
    static std::string GetTournamentTranslation(std::string_view term) {
        return GetTranslation(TournamentPrefix, term);
    }
    static std::string GetRaceTranslation(std::string_view term) { return GetTranslation(RacePrefix, term); }
    static std::string GetWheelTranslation(std::string_view term) {
        return GetTranslation(WheelPrefix, term);
    }
    static std::string GetPiggyBankTranslation(std::string_view term) {
        return GetTranslation(PiggyBankPrefix, term);
    }
    static std::string GetNotificationTranslation(std::string_view term) {
        return GetTranslation("Notification/", term);
    }
    static std::string GetProgressiveEventName(std::string_view eventName) {
        return GetTranslation("ProgressiveEvent/", eventName);
    }

    // Replaces the parameter placeholders of a translated text in place, global parameters included.
    static void ApplyLocalizationParams(std::string& text);

    static const std::string& DayShortSuffix() { return DateShorts()[0]; }
    static const std::string& HourShortSuffix() { return DateShorts()[1]; }
    static const std::string& MinuteShortSuffix() { return DateShorts()[2]; }
    static const std::string& SecondShortSuffix() { return DateShorts()[3]; }

    // At most timeIndent of the positive units (days, hours 0-23, minutes 0-59, seconds 0-59; 0 or
    // more than there are: all), each as number and suffix: "1d 2h" (blanks only when days are
    // written), "2h30m". Zero or negative spans give an empty text.
    static std::string GetTimeAsString(Engine::TimeSpan span, int timeIndent);
    static std::string GetTimeAsString(int32_t minutes, int timeIndent);
    // The whole minutes of the span with the minute suffix ("65 m" for 1 h 5 min), else its seconds
    // with the second suffix, else an empty text. The second argument is not used.
    static std::string GetTimeMinuteAsString(Engine::TimeSpan span, int /*timeIndent*/ = 0);
};

}  // namespace Common::Localization
