/*
 * Drives the settings and languages popups through a real UI frame and checks what they show,
 * send, save and open. The fixture boots the SDK, registers the templates and the dump, and writes
 * the signals it listens to as lines of text into one list, so a test can compare both content and
 * order. TakeSent empties that list, which limits each check to what happened since the last one.
 * Interstitial requests are kept unanswered, so a test decides when, how often or whether an ad
 * ends. The Step helpers give openings, closings and answers time to take effect between actions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/AudioTable.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/InputState.h"
#include "core/items/LevelItem.h"
#include "core/managers/AppState.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/SettingsSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/events/Subscription.h"
#include "engine/io/Preferences.h"
#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/services/LocalizationService.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "gameplay/settings/GameResources.h"
#include "screens/popups/settings/LanguagesPopup.h"
#include "screens/popups/settings/SettingsPopup.h"
#include "screens/popups/settings/SettingsPopupDump.h"
#include "screens/popups/settings/SettingsPopupTemplates.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/iap/IAPSaveData.h"
#include "sdk/core/utilities/UserUtils.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/toggles/CustomVisualToggle.h"

namespace UI::Popups::Settings {
namespace {

using GameSystem::Managers::AppState;
using GameSystem::SaveSystem::GlobalSaveData;
using Strings = std::vector<std::string>;
using Vantor::Utils::Signals;

constexpr const char* kSettings = "SettingsPopup";
constexpr const char* kLanguages = "LanguagesPopup";

// The path must name a part that exists, though it may be hidden: the object found is used
// directly.
bool Shown(const std::string& path) {
    return Engine::UI::UiDriver::Find(path).object->ActiveSelf();
}

// Both popups in a frame over a booted SDK (its consent manager opens the pages, its user id signs the
// mail) with the audio manager saving the music and sound switches. What the popups send lands in
// `sent`; the interstitial requests are held in `interstitials` for the test to complete.
class SettingsPopupsTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Boot();
        Step(3);
        // Drops whatever the boot may have opened, so that a test can compare the whole list with
        // its own clicks.
        Engine::UrlOpener::ClearOpenedUrls();
        Audio::AudioManager::Create(*Audio::AudioTable::Load());
        Vantor::UIFramework::UIFrameTemplate::Register();
        // The templates are registered before the frame is created, because the frame's settings
        // name its screens by template.
        SettingsPopupTemplates::Register();
        SettingsPopupDump::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister = {Engine::TemplateRef(kSettings), Engine::TemplateRef(kLanguages)};
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        // Recording starts once the frame exists, so signals sent while it is being built stay out
        // of `sent`.
        Record();
        StepFrame();
    }

    void Record() {
        // Each listener holds a copy of this helper and through it a pointer to the fixture. The
        // handles it gets back are kept in `subscriptions`, a member of the same fixture.
        const auto add = [this](std::string line) { sent.push_back(std::move(line)); };
        subscriptions.push_back(Signals::Get<::Common::ChangeMusicState>().Subscribe(
            [add](bool on) { add(std::string("music ") + (on ? "on" : "off")); }));
        subscriptions.push_back(Signals::Get<::Common::ChangeSoundState>().Subscribe(
            [add](bool on) { add(std::string("sound ") + (on ? "on" : "off")); }));
        subscriptions.push_back(Signals::Get<::Common::ChangeHapticState>().Subscribe(
            [add](bool on) { add(std::string("haptic ") + (on ? "on" : "off")); }));
        subscriptions.push_back(Signals::Get<UI::Common::PopupOpened>().Subscribe(
            [add](ScreenId id) { add("opened " + Engine::ToString(id)); }));
        subscriptions.push_back(Signals::Get<UI::Common::PopupClosed>().Subscribe(
            [add](ScreenId id) { add("closed " + Engine::ToString(id)); }));
        subscriptions.push_back(Signals::Get<::Common::RequestPotentialInterstitialAd>().Subscribe(
            [this, add](const SDKBinding::Ads::InterstitialAdRequest& request) {
                add("interstitial " + Engine::ToString(request.AdOrigin) + " " +
                    Engine::ToString(request.ScreenId));
                // A copy is stored together with its completion callback, so a test can answer it
                // late, twice or not at all.
                interstitials.push_back(request);
            }));
        subscriptions.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [add](GameSystem::InputSystem::InputState state) { add("input " + Engine::ToString(state)); }));
        subscriptions.push_back(Signals::Get<GameSystem::Gameplay::GoToHome>().Subscribe(
            [add](const std::shared_ptr<GameSystem::Gameplay::GameplayHomeActionData>& data) {
                // Detail and outcome share one line, such as "home in_game_settings_quit no
                // success".
                add("home " + Engine::ToString(data->ActionDetail()) +
                    (data->IsSuccess() ? " success" : " no success"));
            }));
    }

    // Announces the change by signal alone, so the test itself has to give a believable pair of
    // states.
    static void EnterState(AppState from, AppState to) {
        Signals::Get<::Common::AppStateChanged>().Dispatch(from, to);
    }
    void Open(const char* id) {
        ASSERT_TRUE(frame->OpenWindow(id));
        StepSeconds(0.5f);
    }
    // A failed ASSERT here ends just this helper, not the test that called it; the driver's error
    // text says why the click was refused.
    void Click(const std::string& path) {
        const auto result = Engine::UI::UiDriver::Click(path);
        ASSERT_TRUE(result) << result.error;
        StepFrames(3);
    }
    void CloseSettings() {
        Click("SettingsPopup/CloseButton");
        StepSeconds(0.5f);
    }
    Toggles::CustomVisualToggle& Toggle(const char* name) const {
        return *Engine::UI::UiDriver::Find(std::string(kSettings) + "/" + name)
                    .object->GetComponent<Toggles::CustomVisualToggle>();
    }
    // Hands over the lines and leaves an empty list behind, so calling it without using the result
    // serves to forget earlier lines.
    Strings TakeSent() { return std::exchange(sent, {}); }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    Strings sent;
    std::vector<SDKBinding::Ads::InterstitialAdRequest> interstitials;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(SettingsPopupsTest, ALevelShowsTheHomeButtonAndTheMenuTheLanguageButton) {
    struct Case {
        const char* name;
        AppState from;
        AppState to;
        bool homeShown;
    };
    // The cases run in this order on one popup that stays open, and each builds on the one before.
    // The third needs the second: Loading must leave the level's Home button in place, which would
    // prove nothing if the menu's button were showing.
    const Case cases[] = {
        {"entering the menu", AppState::Loading, AppState::Menu, false},
        {"entering a level", AppState::Menu, AppState::Gameplay, true},
        {"loading again changes nothing", AppState::Gameplay, AppState::Loading, true},
        {"back in the menu", AppState::Loading, AppState::Menu, false},
    };
    Open(kSettings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterState(c.from, c.to);
        EXPECT_EQ(Shown("SettingsPopup/HomeButton"), c.homeShown);
        EXPECT_EQ(Shown("SettingsPopup/LanguageButton"), !c.homeShown);
        // The comma ends the list of shown buttons, so a dump with both of them, "shows
        // LanguageButton HomeButton,", matches neither text.
        EXPECT_NE(
            Engine::UI::UiDump::Dump().find(c.homeShown ? "shows HomeButton," : "shows LanguageButton,"),
            std::string::npos);
    }
}

TEST_F(SettingsPopupsTest, SwitchesTakeTheSavedSettingsWhenFirstShownAndSendEachChangeOnce) {
    // The values differ on purpose: with music on and sound off, switches that all started in the
    // same state would fail.
    GlobalSaveData::IsMusicEnabled = true;
    GlobalSaveData::IsSoundEnabled = false;
    GlobalSaveData::IsHapticEnabled = true;
    Open(kSettings);
    EXPECT_EQ(TakeSent(), Strings{"opened SettingsPopup"}) << "showing the saved settings sends no change";
    EXPECT_NE(Engine::UI::UiDump::Dump().find("SettingsPopup(music on, sound off, haptic on,"),
              std::string::npos);

    Click("SettingsPopup/MusicToggle");
    Click("SettingsPopup/HapticToggle");
    EXPECT_EQ(TakeSent(), (Strings{"music off", "haptic off"}));
    EXPECT_FALSE(GlobalSaveData::IsMusicEnabled) << "the audio manager saved it";

    CloseSettings();
    Open(kSettings);
    EXPECT_EQ(TakeSent(), (Strings{"closed SettingsPopup", "opened SettingsPopup"}));
    // The saved settings are taken at the first showing, so after reopening the switches have to
    // show what they were left at. Music and haptic were clicked off above; sound was saved as off
    // from the start.
    EXPECT_FALSE(Toggle("MusicToggle").IsOn());
    EXPECT_FALSE(Toggle("SoundToggle").IsOn());
    EXPECT_FALSE(Toggle("HapticToggle").IsOn());
    Click("SettingsPopup/SoundToggle");
    // The first click after reopening sends one line, which also shows that opening a second time
    // did not subscribe the switch twice.
    EXPECT_EQ(TakeSent(), Strings{"sound on"});
    EXPECT_TRUE(GlobalSaveData::IsSoundEnabled);
}

TEST_F(SettingsPopupsTest, TheSupportMailListsTheFactsUnderTenEmptyLinesAndItsSubjectEndsWithTheUserId) {
    // Each fact is given a recognisable value, so that a swapped pair of lines in the mail would
    // show. Level 12 appears as "L12" and the version gets a "v" in front.
    Engine::Application::SetProductName("Zibbet Quest");
    Engine::Application::SetVersion("1.4.2");
    Engine::Platform::Device().localeLanguage = "fr";
    Engine::Platform::Device().localeCountry = "CA";
    GlobalSaveData::Level = GameSystem::Items::LevelItem(12);
    const auto settings = GameSystem::Common::GameResources::GameSettings();
    const std::string userId = Kelmwick::DaduzidozURE::Core::Utilities::UserUtils::UserId();
    ASSERT_FALSE(userId.empty());
    // Everything but the purchase state stays the same, so the two mails may differ only in the
    // code on the last line.
    for (const bool purchaser : {false, true}) {
        SCOPED_TRACE(purchaser ? "a purchaser" : "no purchase");
        Kelmwick::DaduzidozURE::Core::IAP::IAPSaveData::Purchaser = purchaser;
        const SupportMail mail = SettingsPopup::ComposeSupportMail();
        EXPECT_EQ(mail.subject, "Zibbet Quest Support - User Id: " + userId);
        // Ten line breaks put the user id on the eleventh line, and the body ends with a line
        // break after the code.
        EXPECT_EQ(mail.body, std::string(10, '\n') + userId + "\n" + Engine::Platform::OperatingSystem() +
                                 "\n" + Engine::Platform::DeviceModel() + "\nv1.4.2\nL12\nfr\nCA\n" +
                                 (purchaser ? settings->PurchaserCode() : settings->NonPurchaserCode()) +
                                 "\n");
        EXPECT_EQ(mail.address, settings->SupportMailAddress());
    }

    Open(kSettings);
    Click("SettingsPopup/ContactUsButton");
    ASSERT_EQ(Engine::UrlOpener::OpenedUrls().size(), 1u);
    // With 0 as its start, rfind tries that one position, so a result of 0 means the address
    // begins with this text. The subject and body are percent-encoded: a space becomes %20, the
    // colon %3A and a line break %0A. The user id is compared as it is, which holds while it has
    // no characters that need encoding.
    EXPECT_EQ(Engine::UrlOpener::OpenedUrls()[0].rfind(
                  "mailto:" + settings->SupportMailAddress() +
                      "?subject=Zibbet%20Quest%20Support%20-%20User%20Id%3A%20" + userId +
                      "&body=%0A%0A%0A%0A%0A%0A%0A%0A%0A%0A" + userId,
                  0),
              0u)
        << Engine::UrlOpener::OpenedUrls()[0];
}

TEST_F(SettingsPopupsTest, TheTermsOfUseAndPrivacyPolicyOpenTheConsentManagersPages) {
    Open(kSettings);
    Click("SettingsPopup/TermsOfUseButton");
    Click("SettingsPopup/PrivacyPolicyButton");
    // The pages are expected in the order of the clicks, and nothing besides them may have been
    // opened.
    EXPECT_EQ(Engine::UrlOpener::OpenedUrls(),
              (Strings{Settings()->SDKConfigs.TermsOfUseURL, Settings()->SDKConfigs.PrivacyPolicyURL}));
}

TEST_F(SettingsPopupsTest, HomeClosesRunsOneInterstitialAndItsEndLeavesTheLevelOnce) {
    // Home is hidden until a level is entered, so the state has to change before the click.
    EnterState(AppState::Menu, AppState::Gameplay);
    Open(kSettings);
    // Forgets the line for the opening, so the next check starts at the press.
    TakeSent();
    Click("SettingsPopup/HomeButton");
    // A second press reaches the button before its lock shows (the driver refuses a locked one).
    Engine::UI::UiDriver::Find("SettingsPopup/HomeButton")
        .object->GetComponent<Buttons::CustomButton>()
        ->OnClick()
        .Invoke();
    StepSeconds(0.5f);
    // Two presses give one request, and it comes after the popup has closed, not along with the
    // press.
    EXPECT_EQ(TakeSent(),
              (Strings{"closed SettingsPopup", "interstitial finish_fail_to_home SettingsPopup"}));
    EXPECT_FALSE(frame->IsScreenOpened(kSettings));

    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(interstitials.size(), 1u);
    interstitials[0].OnComplete();
    interstitials[0].OnComplete();  // a second answer does nothing
    StepFrame();
    // Input is set to Finished before the way home is announced, and the quit counts as no
    // success.
    EXPECT_EQ(TakeSent(), (Strings{"input Finished", "home in_game_settings_quit no success"}));

    // The next opening takes a press again.
    Open(kSettings);
    Click("SettingsPopup/HomeButton");
    // The first way home has ended, so the lock is gone and a second request joins the first.
    EXPECT_EQ(interstitials.size(), 2u);
}

TEST_F(SettingsPopupsTest, ReopeningDuringTheInterstitialKeepsHomeLockedAndItsEndStillLeavesOnce) {
    EnterState(AppState::Menu, AppState::Gameplay);
    Open(kSettings);
    Click("SettingsPopup/HomeButton");
    StepSeconds(0.5f);
    // The request from the first press is still unanswered, so this opening meets a way home that
    // is under way.
    Open(kSettings);
    auto* home =
        Engine::UI::UiDriver::Find("SettingsPopup/HomeButton").object->GetComponent<Buttons::CustomButton>();
    EXPECT_FALSE(home->IsInteractable());
    // Invoked directly, since the driver would refuse a locked button; the popup itself has to
    // ignore the press.
    home->OnClick().Invoke();
    // Leaves time for a second request to turn up, so that the count of one below means something.
    StepSeconds(0.5f);
    ASSERT_EQ(interstitials.size(), 1u);

    TakeSent();
    interstitials[0].OnComplete();
    StepSeconds(0.5f);
    // The popup is open this time, so the answer closes it first and then leaves the level.
    EXPECT_EQ(TakeSent(),
              (Strings{"closed SettingsPopup", "input Finished", "home in_game_settings_quit no success"}));
}

TEST_F(SettingsPopupsTest, ANewLevelDropsAWayHomeLeftUnansweredAndTakesHomeAgain) {
    EnterState(AppState::Menu, AppState::Gameplay);
    Open(kSettings);
    Click("SettingsPopup/HomeButton");
    StepSeconds(0.5f);
    // Passing through Loading into Gameplay is how a new level starts while the old request still
    // waits.
    EnterState(AppState::Gameplay, AppState::Loading);
    EnterState(AppState::Loading, AppState::Gameplay);
    TakeSent();
    ASSERT_EQ(interstitials.size(), 1u);
    // The answer belongs to the level before; acting on it would throw the player out of the new
    // one.
    interstitials[0].OnComplete();
    StepFrame();
    EXPECT_EQ(TakeSent(), Strings{}) << "the last level's answer leaves nothing";

    Open(kSettings);
    Click("SettingsPopup/HomeButton");
    // Home was released by the new level, not by the late answer, and sends a request of its own.
    EXPECT_EQ(interstitials.size(), 2u);
}

TEST_F(SettingsPopupsTest, TheLanguagesAreListedByNameOnceAndAPickIsTheLanguageOfTheNextStart) {
    Open(kLanguages);
    // Closing and opening again before the count is the point here: a list filled on each showing
    // would hold six buttons rather than three.
    Click("LanguagesPopup/CloseButton");
    StepSeconds(0.5f);
    Open(kLanguages);
    // Each language is listed under its own name. The loop below looks buttons up by object name,
    // so it does not check their order; the dump at the end does.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Language_en", "English"}, {"Language_fr", "Français"}, {"Language_ar", "العربية"}};
    // A cast to a reference throws if the window is of another type, so no null check follows.
    const auto& popup = dynamic_cast<const LanguagesPopup&>(*frame->GetWindow(kLanguages));
    ASSERT_EQ(popup.Buttons().size(), expected.size()) << "listed once, on the first showing";
    for (const auto& [name, text] : expected) {
        SCOPED_TRACE(name);
        const auto found = Engine::UI::UiDriver::Find("LanguagesPopup/Buttons/" + name);
        ASSERT_TRUE(found.object != nullptr);
        EXPECT_EQ(found.object->GetComponentInChildren<Engine::UI::TextLabel>()->Text(), text);
    }

    Click("LanguagesPopup/Buttons/Language_fr");
    // The pick changes the current language at once and is also written to the preferences, where
    // the next start can find it.
    EXPECT_EQ(Engine::LocalizationService::Instance().CurrentLanguage(), "fr");
    EXPECT_EQ(Engine::Preferences::GetString(Engine::LocalizationService::kLanguagePreference), "fr");
    EXPECT_NE(Engine::UI::UiDump::Dump().find("LanguagesPopup(current fr, buttons en fr ar)"),
              std::string::npos);
}

}  // namespace
}  // namespace UI::Popups::Settings
