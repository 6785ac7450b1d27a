/*
 * Connects the settings popup's controls to the rest of the game, mostly through signals. The
 * switches show the saved values and send their changes out, the app state decides between the
 * language and the home button, and the links go to the consent manager or to a support mail. The
 * way home runs through exit_, which gets a callback that sends the player home.
 */
#include "screens/popups/settings/SettingsPopup.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/InputState.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/SettingsSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/utils/AppUtils.h"
#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "gameplay/settings/GameResources.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/iap/IAPSaveData.h"
#include "sdk/core/utilities/UserUtils.h"
#include "ui/ads/AdOrigins.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/toggles/CustomVisualToggle.h"

namespace UI::Popups::Settings {

namespace {

using GameSystem::Managers::AppState;
using GameSystem::SaveSystem::GlobalSaveData;
using Kelmwick::DaduzidozURE::Core::Utilities::UserUtils;
using Vantor::Utils::Signals;

constexpr ::UI::ScreenId kScreen = ::UI::ScreenId::SettingsPopup;

// A switch's changes go out as its signal; the listener applies and saves them.
template <class TSignal>
void SendChanges(Engine::Component& owner, Toggles::CustomVisualToggle* toggle) {
    // The switches are weak references that may be empty; such a switch is left without a
    // listener.
    if (toggle == nullptr) return;
    // The event can be missing too, so it is checked apart from the switch. The handler captures
    // nothing and needs neither the popup nor the switch when it runs.
    if (Engine::Event<bool>* changed = toggle->OnValueChanged())
        owner.Subscribe(*changed, [](bool isOn) { Signals::Get<TSignal>().Dispatch(isOn); });
}

void ShowSaved(Toggles::CustomVisualToggle* toggle, bool isOn) {
    if (toggle != nullptr) toggle->SetIsOn(isOn, true);
}

void SetShown(Buttons::CustomButton* button, bool shown) {
    // Switches the whole object on or off, not just whether the button takes taps.
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

Kelmwick::DaduzidozURE::Core::DataCollection::DataCollectionManager* ConsentManager() {
    auto* manager = Kelmwick::DaduzidozURE::Core::DaduzidozURE::DataCollectionManager();
    // Logged here once for both page buttons, so their handlers need just a null check.
    if (manager == nullptr)
        ::Common::AppLog::Error("The consent manager is not there: no page opens", "SettingsPopup");
    return manager;
}

}  // namespace

void SettingsPopup::AddListeners() {
    PopupBase::AddListeners();
    if (auto* button = termsOfUseButton.Get())
        Subscribe(button->OnClick(), &SettingsPopup::OnTermsOfUseClicked);
    if (auto* button = privacyPolicyButton.Get())
        Subscribe(button->OnClick(), &SettingsPopup::OnPrivacyPolicyClicked);
    if (auto* button = contactUsButton.Get())
        Subscribe(button->OnClick(), &SettingsPopup::OnContactUsClicked);
    if (auto* button = homeButton.Get()) Subscribe(button->OnClick(), &SettingsPopup::OnHomeClicked);
    SendChanges<::Common::ChangeMusicState>(*this, musicToggle.Get());
    SendChanges<::Common::ChangeSoundState>(*this, soundToggle.Get());
    SendChanges<::Common::ChangeHapticState>(*this, hapticToggle.Get());
    exit_.SetWaysOut({homeButton});
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &SettingsPopup::OnAppStateChanged);
}

void SettingsPopup::Start() {
    PopupBase::Start();
    // The saved values are read here and not again in On_UIOpen, so reopening the popup does not
    // by itself bring the switches up to date.
    ShowSaved(musicToggle.Get(), GlobalSaveData::IsMusicEnabled);
    ShowSaved(soundToggle.Get(), GlobalSaveData::IsSoundEnabled);
    ShowSaved(hapticToggle.Get(), GlobalSaveData::IsHapticEnabled);
}

void SettingsPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // Sent after the base class has done its own opening work; On_UIClose keeps the same order.
    Signals::Get<::UI::Common::PopupOpened>().Dispatch(kScreen);
}

void SettingsPopup::On_UIClose() {
    PopupBase::On_UIClose();
    Signals::Get<::UI::Common::PopupClosed>().Dispatch(kScreen);
}

void SettingsPopup::OnAppStateChanged(AppState /*from*/, AppState to) {
    // Other states leave the two buttons as they were last set.
    if (to != AppState::Gameplay && to != AppState::Menu) return;
    const bool inLevel = to == AppState::Gameplay;
    // A new level: a way home left unanswered in the last one is over.
    if (inLevel) exit_.Reset();
    // The two buttons are opposites: a level offers the way home and no language choice, the menu
    // the reverse.
    SetShown(languageButton.Get(), !inLevel);
    SetShown(homeButton.Get(), inLevel);
}

void SettingsPopup::OnTermsOfUseClicked() {
    if (auto* consent = ConsentManager()) consent->OpenTermsOfUsePage();
}

void SettingsPopup::OnPrivacyPolicyClicked() {
    if (auto* consent = ConsentManager()) consent->OpenPrivacyPolicyPage();
}

// Gathers the mail's text afresh for a click and sends nothing itself; OnContactUsClicked does the
// sending.
SupportMail SettingsPopup::ComposeSupportMail() {
    // Read once for both the subject and the first line of the body, so the two agree.
    const std::string userId = UserUtils::UserId();
    const auto settings = GameSystem::Common::GameResources::GameSettings();
    const bool purchaser = Kelmwick::DaduzidozURE::Core::IAP::IAPSaveData::IsUserPurchaser();
    std::string lines;
    // The order here is the order of the lines in the mail. A version 1.4 appears as "v1.4" and
    // level 12 as "L12"; the last line is one of two codes from the settings, chosen by whether
    // the user has bought something.
    for (const std::string& line :
         {userId, Engine::Platform::OperatingSystem(), Engine::Platform::DeviceModel(),
          "v" + Engine::Application::Version(), fmt::format("L{0}", GlobalSaveData::Level->Amount()),
          UserUtils::GetLocaleLanguage(), UserUtils::GetLocaleCountry(),
          purchaser ? settings->PurchaserCode() : settings->NonPurchaserCode()})
        lines += line + "\n";
    // fmt::runtime leaves the check of kBodyFormat to the moment of the call, so a mistake in its
    // placeholders builds without complaint and fails here. It is given one argument, the joined
    // lines.
    return SupportMail{
        .subject = Engine::Application::ProductName() + std::string(kSubjectInfix) + userId,
        .body = fmt::format(fmt::runtime(kBodyFormat), lines),
        .address = settings->SupportMailAddress(),
    };
}

void SettingsPopup::OnContactUsClicked() {
    const SupportMail mail = ComposeSupportMail();
    const std::vector<std::string> recipients{mail.address};
    GameSystem::Common::AppUtils::SendMail(mail.subject, mail.body, recipients);
}

void SettingsPopup::OnHomeClicked() {
    // The button takes no taps from here on, but a press already on its way must not close twice.
    if (exit_.Taken()) return;
    UI_Close();
    // What takes the player home waits in the callback, so closing the popup alone does not end
    // the level. The callback captures this and therefore must not run once the popup is
    // destroyed.
    exit_.Leave(*this, SDKBinding::Ads::InterstitialAdOrigin::finish_fail_to_home, kScreen, [this] {
        // Makes exit_ ready again, so that Taken does not turn away the home button the next time.
        exit_.Reset();
        UI_Close();
        // The input state goes out before GoToHome, so input is already marked as finished when
        // the way home starts.
        Signals::Get<::Common::InputStateChanged>().Dispatch(GameSystem::InputSystem::InputState::Finished);
        Signals::Get<GameSystem::Gameplay::GoToHome>().Dispatch(
            std::make_shared<GameSystem::Gameplay::GameplayHomeActionData>(
                GameSystem::Gameplay::GameplayHomeActionDetail::in_game_settings_quit, false));
    });
}

}  // namespace UI::Popups::Settings
