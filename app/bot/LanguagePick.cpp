/*
 * Picks a language as a player would, by tapping through the settings popups one button at a time.
 * Step is called repeatedly: it builds the list of buttons on its first call, then presses the
 * next one whenever the touch screen is idle. It returns true while the pick is under way and
 * false once it is finished or given up.
 */
#include "app/bot/LanguagePick.h"

#include <fmt/format.h>

#include "app/bot/PopupAnswers.h"
#include "app/bot/TouchPlayer.h"
#include "engine/input/TouchScreen.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/LocalizationService.h"
#include "engine/time/Time.h"
#include "screens/popups/settings/LanguagesPopup.h"

namespace Game::Bot {

namespace {

double Now() {
    return Engine::Time::UnscaledTimeAsDouble();
}

}  // namespace

std::vector<std::string> LanguagePick::LanguageCodes() {
    std::vector<std::string> codes;
    const auto terms = Engine::Resources::LoadJson(Engine::LocalizationService::kTermsAsset);
    if (!terms || !terms->is_object() || !terms->contains("languages") || !(*terms)["languages"].is_array()) {
        Engine::Log::Error(
            fmt::format("The languages of '{}' are unreadable", Engine::LocalizationService::kTermsAsset));
        return codes;
    }
    // Entries without a text code are skipped, and the asset's order is kept.
    for (const auto& language : (*terms)["languages"])
        if (language.is_object() && language.contains("code") && language["code"].is_string())
            codes.push_back(language["code"].get<std::string>());
    return codes;
}

// The order is the route itself: open the settings, open the languages, choose one, then close
// both popups from the top down. The first path depends on the screen current at the time of the
// call.
std::vector<std::string> LanguagePick::Buttons() const {
    return {PopupAnswers::PathOf(PopupAnswers::CurrentScreen(), "SettingsButton"),
            "SettingsPopup/LanguageButton",
            "LanguagesPopup/Buttons/" + std::string(UI::Popups::Settings::LanguagesPopup::kButtonNamePrefix) +
                code_,
            "LanguagesPopup/CloseButton", "SettingsPopup/CloseButton"};
}

bool LanguagePick::Step() {
    if (done_) return false;
    if (buttons_.empty()) {
        buttons_ = Buttons();
        Engine::Log::Info(fmt::format("Bot: picks the language {} in the settings", code_));
    }
    if (!Engine::TouchScreen::Idle()) return true;
    const std::string& button = buttons_[next_];
    // The wait is timed per button and starts once the screen is idle, so the touch before it does
    // not count.
    if (!waitingSince_) waitingSince_ = Now();
    if (touch_.Press(button)) {
        waitingSince_.reset();
        // The last press still returns true; the next call returns false.
        done_ = ++next_ == buttons_.size();
        return true;
    }
    if (Now() - *waitingSince_ < kButtonWaitSeconds) return true;
    Engine::Log::Error(fmt::format("Bot: {} took no tap within {} s: the language {} is not picked", button,
                                   kButtonWaitSeconds, code_));
    // Giving up also ends the pick, so the error is logged once and no further button is tried.
    done_ = true;
    return false;
}

}  // namespace Game::Bot
