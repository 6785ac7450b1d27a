/*
 * Gives the localization service the values of named parameters and builds the text of unlock
 * conditions. The component is a registered provider between OnEnable and OnDisable. A lookup ends
 * in a value, in an empty result for an unknown name, or in an exception that GetParameterValue
 * turns into a log line and an empty result. The conditions text needs no component, only
 * translations.
 */
#include "core/localization/GlobalLocalizationParameters.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "core/localization/LocalizationHelper.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"

namespace Common::Localization {

namespace {

// The feature that owns a parameter's value is not part of the game yet.
[[noreturn]] void ThrowOwnerMissing(std::string_view owner) {
    // Throwing, rather than returning empty, lets GetParameterValue log a known name without a
    // value, while an unknown name stays silent.
    throw std::runtime_error(fmt::format("{} is not available", owner));
}

}  // namespace

void GlobalLocalizationParameters::OnEnable() {
    // The service receives a plain pointer to this component, so OnDisable has to withdraw the
    // same pointer.
    Engine::LocalizationService::Instance().RegisterParameterProvider(this);
}

void GlobalLocalizationParameters::OnDisable() {
    Engine::LocalizationService::Instance().UnregisterParameterProvider(this);
}

std::optional<std::string> GlobalLocalizationParameters::GetParameterValue(const std::string& paramName) {
    try {
        return ValueOf(paramName);
    } catch (const std::exception& e) {
        // No stack trace is at hand here; the line keeps the message-then-trace layout.
        AppLog::Error(std::string(e.what()) + "\n", "GetParameterValue");
        return std::nullopt;
    }
}

std::optional<std::string> GlobalLocalizationParameters::ValueOf(std::string_view paramName) {
    if (paramName == "CURRENT_LEVEL")
        return std::to_string(GameSystem::SaveSystem::GlobalSaveData::Level->Amount());
    if (paramName == "CURRENT_PROGRESSIVE_EVENT" || paramName == "SECONDARY_UNLOCK")
        ThrowOwnerMissing("ProgressiveEventManager");
    if (paramName == "PIGGY_BREAKABLE_MIN" || paramName == "PIGGY_BREAKABLE_MAX")
        ThrowOwnerMissing("PiggyBankManager");
    if (paramName == "RACE_TARGET") ThrowOwnerMissing("RaceRemoteConfig");
    if (paramName == "TOURNAMENT_TARGET") ThrowOwnerMissing("TournamentManager");
    // An unknown name is an ordinary answer, so it is not logged.
    return std::nullopt;
}

std::string GlobalLocalizationParameters::UnlockConditionsText(
    std::span<const std::vector<UnlockConditionText>> orGroups) {
    // Both words are looked up on each call, so the text follows the language current at that
    // moment.
    const std::string andWord = " " + LocalizationHelper::GetCommonTranslation("AND") + " ";
    const std::string orWord = " " + LocalizationHelper::GetCommonTranslation("OR") + " ";
    std::string text;
    for (size_t group = 0; group < orGroups.size(); ++group) {
        // Separators go before every entry but the first, so none trails and no groups give an
        // empty text.
        if (group > 0) text += orWord;
        for (size_t i = 0; i < orGroups[group].size(); ++i) {
            if (i > 0) text += andWord;
            const UnlockConditionText& condition = orGroups[group][i];
            text += fmt::format("{} {}", condition.count,
                                LocalizationHelper::GetCommonTranslation(condition.typeName));
        }
    }
    return text;
}

}  // namespace Common::Localization
