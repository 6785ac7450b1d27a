#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

// Supplies the values of global text parameters ("{[NAME]}" in a translated text). A provider
// unregisters itself before it goes away.
class LocalizationParameterProvider {
public:
    virtual ~LocalizationParameterProvider() = default;
    // The parameter's value, or empty when this provider does not know the name.
    virtual std::optional<std::string> GetParameterValue(const std::string& name) = 0;
};

// The simulated localization service: the term tables of the asset "Localization/Terms" (languages
// with a code, a display name and a right-to-left flag; "Category/Name" terms with a text per
// language), the current language, global parameters and the localize event.
//
// The terms are read on first use (again after a reset); that use also sets the start language: the
// language the player last chose (kept in a preference), else the device locale's language when the
// terms have it, else "en". The localize event is raised at the end of every frame in which a
// language was set, once per frame. Main thread only.
class LocalizationService : public SimulatedService<LocalizationService> {
public:
    static constexpr std::string_view kResetName = "Engine.LocalizationService";
    static constexpr const char* kTermsAsset = "Localization/Terms";
    static constexpr const char* kFallbackLanguage = "en";
    // The preference that keeps the chosen language for the next start.
    static constexpr std::string_view kLanguagePreference = "Localization_Language";

    struct Language {
        std::string code;
        // As the language calls itself; the code when the terms give none.
        std::string name;
        bool rightToLeft = false;
    };

    const std::vector<Language>& Languages();
    bool HasLanguage(std::string_view code);
    const std::string& CurrentLanguage();
    bool IsRightToLeft();
    // Makes `code` the current language (also when it already is) and raises the localize event at the
    // end of the frame. Every call, not only the player's pick, keeps the code in the preference as the
    // language of the next start (written with the preferences' next save). An unknown code is refused
    // with an error line and changes nothing.
    bool SetLanguage(std::string_view code);

    // The current language's text of the term; with `fixRtl` in a right-to-left language, each line
    // reversed for left-to-right display (runs of digits keep their order). A term missing for the
    // language gives an empty text and one warning per term and language.
    std::string TryGetTranslation(std::string_view term, bool fixRtl);

    // Replaces every "{[NAME]}" in `text` with the first registered provider's value for NAME, in
    // registration order; a name no provider knows stays as written. Values are not scanned again.
    void ApplyParameters(std::string& text);
    void RegisterParameterProvider(LocalizationParameterProvider* provider);
    void UnregisterParameterProvider(LocalizationParameterProvider* provider);

    // Raised at the end of a frame in which a language was set (the start language too).
    Event<>& OnLocalizeEvent();

private:
    friend class SimulatedService<LocalizationService>;
    LocalizationService() = default;
    static void EnsureHooked();
    void EnsureLoaded();
    void LoadTerms();
    // The chosen language when it is still there (an unavailable one is dropped with an error line).
    std::optional<std::string> SavedLanguage();
    void Choose(std::string code);
    void RaisePendingLocalize();

    bool loaded_ = false;
    std::vector<Language> languages_;
    // term -> language code -> text
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
    std::string current_ = kFallbackLanguage;
    bool currentRightToLeft_ = false;
    bool localizePending_ = false;
    std::set<std::string, std::less<>> warnedMissing_;  // "language\nterm"
    std::vector<LocalizationParameterProvider*> providers_;
    Event<> onLocalize_;
};

}  // namespace Engine
