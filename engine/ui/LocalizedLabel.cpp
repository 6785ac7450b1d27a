/*
 * Turns a term into the text of the TextLabel on the same object. The setters, enabling and the
 * language event end in Localize, which does nothing without a term and otherwise writes what
 * Translate builds. A language change while the component is off is skipped, and OnEnable makes up
 * for it.
 */
#include "engine/ui/LocalizedLabel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/services/LocalizationService.h"
#include "engine/ui/TextLabel.h"

namespace Engine::UI {

namespace {

constexpr std::string_view kOpen = "{[";
constexpr std::string_view kClose = "]}";

}  // namespace

void LocalizedLabel::SetTerm(std::string term) {
    term_ = std::move(term);
    Localize();
}

void LocalizedLabel::SetSecondaryTerm(std::string term) {
    secondaryTerm_ = std::move(term);
    Localize();
}

void LocalizedLabel::SetParameter(std::string name, std::string value) {
    const auto existing = std::ranges::find(parameters_, name, &std::pair<std::string, std::string>::first);
    if (existing != parameters_.end()) {
        existing->second = std::move(value);
    } else {
        parameters_.emplace_back(std::move(name), std::move(value));
    }
    Localize();
}

// The pointer aims into parameters_, so a later SetParameter can invalidate it; use it at once, as
// Translate does.
const std::string* LocalizedLabel::Parameter(const std::string& name) const {
    const auto existing = std::ranges::find(parameters_, name, &std::pair<std::string, std::string>::first);
    return existing != parameters_.end() ? &existing->second : nullptr;
}

void LocalizedLabel::Awake() {
    // Subscribed once here rather than on each enable, so OnLanguageChanged has to check for
    // itself that the component is on.
    Subscribe(LocalizationService::Instance().OnLocalizeEvent(), &LocalizedLabel::OnLanguageChanged);
}

void LocalizedLabel::OnEnable() {
    Localize();
}

void LocalizedLabel::OnLanguageChanged() {
    if (IsActiveAndEnabled()) Localize();
}

void LocalizedLabel::Localize() {
    if (term_.empty()) return;
    TextLabel* label = GetComponent<TextLabel>();
    if (label == nullptr) {
        // The flag is kept per component, so repeated calls do not fill the log.
        if (!missingLabelLogged_)
            Log::Error(fmt::format("The localized label '{}' has no TextLabel to show '{}'", Name(), term_));
        missingLabelLogged_ = true;
        return;
    }
    label->SetText(Translate());
}

// One pass over the placeholders: the label's own parameters first, then the global ones; a value put
// in is not scanned again.
std::string LocalizedLabel::Translate() const {
    LocalizationService& service = LocalizationService::Instance();
    const std::string translation = service.TryGetTranslation(term_, /*fixRtl*/ true);
    std::string text;
    text.reserve(translation.size());
    size_t at = 0;
    while (at < translation.size()) {
        const size_t open = translation.find(kOpen, at);
        // A missing opening makes close npos too, so one test ends the loop; an opening without
        // its closing leaves the rest as plain text. In "a {[X]} b" open is 2 and close 5, the
        // name has 5 - 2 - 2 = 1 character, and the scan goes on at 7.
        const size_t close = open == std::string::npos ? open : translation.find(kClose, open + kOpen.size());
        if (close == std::string::npos) break;
        text.append(translation, at, open - at);
        const std::string name = translation.substr(open + kOpen.size(), close - open - kOpen.size());
        if (const std::string* value = Parameter(name)) {
            text += *value;
        } else {
            // The service gets this placeholder alone, brackets included, so it can't touch
            // parameter values already put into the text.
            std::string placeholder = translation.substr(open, close + kClose.size() - open);
            service.ApplyParameters(placeholder);
            text += placeholder;
        }
        at = close + kClose.size();
    }
    text.append(translation, std::min(at, translation.size()));
    return text;
}

}  // namespace Engine::UI
