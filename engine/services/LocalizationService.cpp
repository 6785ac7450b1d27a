/*
 * Reads the term tables on first use, picks the start language, and answers lookups and language
 * changes from that state. Calls that depend on the language or the terms pass through
 * EnsureLoaded, while the parameter calls use the provider list alone. Each language change goes
 * through Choose, which only marks the localize event as pending for the end-of-frame system to
 * raise. Only SetLanguage stores the preference, so a start language taken from the locale is not
 * remembered as a choice.
 */
#include "engine/services/LocalizationService.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/io/Preferences.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/services/LocalizationRightToLeft.h"

namespace Engine {

namespace {

constexpr std::string_view kParameterOpen = "{[";
constexpr std::string_view kParameterClose = "]}";

void LogBadEntry(std::string_view what, const nlohmann::json& entry) {
    Log::Error(fmt::format("Localization: {} is skipped: {}", what, JsonExcerpt(entry)));
}

}  // namespace

void LocalizationService::EnsureHooked() {
    // The function-local static registers the system once per process, so loading again after a
    // reset adds no second one. The system only checks the pending flag and does not load the
    // terms.
    static const bool hooked = [] {
        FrameLoop::AddSystem(FramePhase::EndOfFrame, [] { Instance().RaisePendingLocalize(); });
        return true;
    }();
    static_cast<void>(hooked);
}

void LocalizationService::EnsureLoaded() {
    if (loaded_) return;
    // Set before the work below, since LoadTerms and SavedLanguage call HasLanguage, which calls
    // EnsureLoaded again; with the flag still false that would recurse without end.
    loaded_ = true;
    EnsureHooked();
    LoadTerms();
    const std::string locale = Platform::LocaleLanguage();
    // "fr-CA" gives "fr"; without a separator the whole locale is kept. The full locale is tried
    // first, so a regional code listed in the terms wins over the bare language.
    const std::string localeLanguage = locale.substr(0, locale.find_first_of("-_"));
    if (std::optional<std::string> saved = SavedLanguage()) {
        Choose(std::move(*saved));
    } else if (HasLanguage(locale)) {
        Choose(locale);
    } else if (HasLanguage(localeLanguage)) {
        Choose(localeLanguage);
    } else {
        // Taken even when the terms do not list it; Choose then finds no entry and sets
        // left-to-right.
        Choose(kFallbackLanguage);
    }
}

void LocalizationService::LoadTerms() {
    const std::optional<nlohmann::json> document = Resources::LoadJson(kTermsAsset);
    // The const operator[] of the JSON library must not be given an absent key, so each contains
    // check stands before the access it guards.
    const bool usable = document && document->is_object() && document->contains("languages") &&
                        (*document)["languages"].is_array() && document->contains("terms") &&
                        (*document)["terms"].is_object();
    if (!usable) {
        Log::Error(fmt::format("Localization: the terms in '{}' are missing or unreadable; no language is available",
                               kTermsAsset));
        return;
    }
    for (const nlohmann::json& entry : (*document)["languages"]) {
        const bool valid = entry.is_object() && entry.contains("code") && entry["code"].is_string() &&
                           !entry["code"].get_ref<const std::string&>().empty() &&
                           (!entry.contains("name") || entry["name"].is_string()) &&
                           (!entry.contains("rightToLeft") || entry["rightToLeft"].is_boolean());
        // get_ref throws on a value that is not a string, so it is reached only for a valid entry.
        // Of two entries with the same code the first stays.
        if (!valid || HasLanguage(entry["code"].get_ref<const std::string&>())) {
            LogBadEntry(valid ? "a repeated language" : "a language without a code", entry);
            continue;
        }
        std::string code = entry["code"].get<std::string>();
        std::string name = entry.value("name", std::string());
        if (name.empty()) name = code;
        languages_.push_back({std::move(code), std::move(name), entry.value("rightToLeft", false)});
    }
    for (const auto& [term, texts] : (*document)["terms"].items()) {
        if (!texts.is_object()) {
            LogBadEntry(fmt::format("term '{}'", term), texts);
            continue;
        }
        // Creates the term even if all its texts are bad; a lookup then misses in the inner map,
        // like one for an unknown term.
        auto& byLanguage = terms_[term];
        for (const auto& [code, text] : texts.items()) {
            if (!text.is_string()) {
                LogBadEntry(fmt::format("the '{}' text of term '{}'", code, term), text);
                continue;
            }
            byLanguage[code] = text.get<std::string>();
        }
    }
}

std::optional<std::string> LocalizationService::SavedLanguage() {
    if (!Preferences::HasKey(kLanguagePreference)) return std::nullopt;
    std::string saved = Preferences::GetString(kLanguagePreference);
    if (HasLanguage(saved)) return saved;
    Log::Error(fmt::format(
        "Localization: the chosen language '{}' is not available; the start language is taken", saved));
    // Unusable terms say nothing about the choice; terms without it drop it, so it is told once.
    if (!languages_.empty()) Preferences::DeleteKey(kLanguagePreference);
    return std::nullopt;
}

const std::vector<LocalizationService::Language>& LocalizationService::Languages() {
    EnsureLoaded();
    return languages_;
}

bool LocalizationService::HasLanguage(std::string_view code) {
    EnsureLoaded();
    return std::any_of(languages_.begin(), languages_.end(), [code](const Language& l) { return l.code == code; });
}

const std::string& LocalizationService::CurrentLanguage() {
    EnsureLoaded();
    return current_;
}

bool LocalizationService::IsRightToLeft() {
    EnsureLoaded();
    return currentRightToLeft_;
}

bool LocalizationService::SetLanguage(std::string_view code) {
    // HasLanguage also loads on first use, so the start language is settled before Choose and
    // cannot replace this one later.
    if (!HasLanguage(code)) {
        Log::Error(fmt::format("Localization: unknown language '{}'; the language stays '{}'", code, current_));
        return false;
    }
    Choose(std::string(code));
    Preferences::SetString(kLanguagePreference, code);
    return true;
}

void LocalizationService::Choose(std::string code) {
    current_ = std::move(code);
    const auto it = std::find_if(languages_.begin(), languages_.end(),
                                 [this](const Language& l) { return l.code == current_; });
    currentRightToLeft_ = it != languages_.end() && it->rightToLeft;
    localizePending_ = true;
}

std::string LocalizationService::TryGetTranslation(std::string_view term, bool fixRtl) {
    EnsureLoaded();
    const auto byLanguage = terms_.find(term);
    if (byLanguage != terms_.end()) {
        const auto text = byLanguage->second.find(current_);
        // An empty text counts as missing and falls through to the warning.
        if (text != byLanguage->second.end() && !text->second.empty()) {
            return fixRtl && currentRightToLeft_ ? FixRightToLeft(text->second) : text->second;
        }
    }
    if (warnedMissing_.insert(fmt::format("{}\n{}", current_, term)).second) {
        Log::Warning(fmt::format("Localization: no translation of '{}' in '{}'", term, current_));
    }
    return {};
}

void LocalizationService::ApplyParameters(std::string& text) {
    if (providers_.empty()) return;
    // The loop asks from this copy, so a provider unregistered during the call must stay alive
    // until the call ends.
    const std::vector<LocalizationParameterProvider*> providers = providers_;  // a provider may unregister
    size_t from = 0;
    while (true) {
        const size_t open = text.find(kParameterOpen, from);
        if (open == std::string::npos) return;
        const size_t nameStart = open + kParameterOpen.size();
        const size_t close = text.find(kParameterClose, nameStart);
        if (close == std::string::npos) return;
        const std::string name = text.substr(nameStart, close - nameStart);
        std::optional<std::string> value;
        for (LocalizationParameterProvider* provider : providers) {
            // A value that is present but empty also ends the search; the placeholder is then
            // replaced by nothing.
            if ((value = provider->GetParameterValue(name))) break;
        }
        if (value) {
            text.replace(open, close + kParameterClose.size() - open, *value);
            // Resumes behind the inserted value. In "Level {[A]}!" with "12" for A, open is 6 and
            // close is 9, five characters are replaced, and the scan goes on at 8.
            from = open + value->size();
        } else {
            // Resumes just inside the unknown placeholder, so an opening within it is still found:
            // "{[X {[A]}" first asks for "X {[A", then for "A".
            from = nameStart;
        }
    }
}

void LocalizationService::RegisterParameterProvider(LocalizationParameterProvider* provider) {
    if (provider != nullptr && std::find(providers_.begin(), providers_.end(), provider) == providers_.end()) {
        providers_.push_back(provider);
    }
}

void LocalizationService::UnregisterParameterProvider(LocalizationParameterProvider* provider) {
    std::erase(providers_, provider);
}

Event<>& LocalizationService::OnLocalizeEvent() {
    EnsureLoaded();
    return onLocalize_;
}

void LocalizationService::RaisePendingLocalize() {
    if (!localizePending_) return;
    // Cleared before the handlers run, so a language set by a handler marks a new event for a
    // later pass and is not lost.
    localizePending_ = false;
    onLocalize_.Invoke();
}

}  // namespace Engine
