/*
 * Turns news from the SDK's managers into analytics client events and gathers the device, consent
 * and identity values that a session event carries. The constructor only waits for the managers to
 * be created; OnManagersCreated then subscribes to those that exist, and its handlers end in
 * static functions that look up managers and settings again at the moment of use. The start-up
 * sign-up and the report of a new session wait two frames on the main-thread dispatcher. Two
 * pieces of state decide what is reported again: the saved signed-up flag and the process-wide id
 * of the last notification login.
 */
#include "analytics/adapter/PondmetricsAdapter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "analytics/adapter/AdapterEnums.h"
#include "analytics/core/Pondmetrics.h"
#include "analytics/events/data/ProgressRecords.h"
#include "analytics/utilities/AnalyticsSaves.h"
#include "engine/core/Resettables.h"
#include "engine/platform/Platform.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/apptracking/AppTrackingManager.h"
#include "sdk/core/authentication/AuthenticationsManager.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/notification/NotificationManager.h"
#include "sdk/core/notification/NotificationManagerSave.h"
#include "sdk/core/panels/AdminPanel.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"
#include "sdk/core/utilities/UserUtilsSave.h"
#include "sdk/core/utilities/Utils.h"

namespace Kelmwick::Pondmetrics::Core {

namespace {

namespace Sdk = DaduzidozURE::Core;
using Sdk::DaduzidozURE;
using Sdk::SDKLog;
using Sdk::Analytics::LevelStatus;
using Sdk::DataCollection::ATTStatus;
using Sdk::DataCollection::CMPConsentResult;
using Sdk::DataCollection::GDPRConsentStatus;
using Sdk::Notification::PermissionStatus;
using Sdk::Utilities::UserUtils;
using Client = Pondmetrics;

constexpr float kMinimumTabletDiagonalInches = 6.5f;
constexpr int kFramesBeforeSessionWork = 2;

// The local notification last reported as a notification login.
std::optional<int32_t>& LastNotificationId() {
    // A function-local static exists from its first use, so the reset registered below can reach
    // it at any time. The reset must empty it, or a notification with the same identifier would
    // still count as reported.
    static std::optional<int32_t> id;
    return id;
}

const bool registered = Engine::Resettables::Register("Kelmwick::Pondmetrics::Core::PondmetricsAdapter",
                                                      [] { LastNotificationId().reset(); });

bool IsHyperCasual() {
    const auto settings = DaduzidozURE::Settings();
    return settings && settings->GameType == Sdk::GameType::HyperCasual;
}

bool IsGdprCountry() {
    const auto* consent = DaduzidozURE::DataCollectionManager();
    return consent != nullptr &&
           consent->GDPRComplianceResult() == Sdk::DataCollection::GDPRComplianceResult::Applies;
}

bool IsDataSharable() {
    const auto* consent = DaduzidozURE::DataCollectionManager();
    return consent != nullptr && consent->IsDataSharable();
}

bool CmpDataSharable() {
    const auto* consent = DaduzidozURE::DataCollectionManager();
    return consent != nullptr && consent->CMPConsentResult().DataSharable();
}

std::string ReferrerId() {
    const auto* appTracking = DaduzidozURE::AppTracking();
    return appTracking ? appTracking->ReferrerId : std::string();
}

std::string Name(ConsentResult result) {
    return Engine::ToString(result);
}
const std::string& SignUpScreen() {
    static const std::string screen = Engine::ToString(GameScreen::sign_up);
    return screen;
}

// Takes a plain function pointer because the coroutine outlives its caller: the pointer is copied
// into the coroutine's frame, while a capturing lambda's captures could be gone when it resumes.
Engine::Routine AfterTwoFrames(void (*action)()) {
    co_await Engine::Wait::Frames(kFramesBeforeSessionWork);
    action();
}

void SignUpUnlessSignedUp() {
    if (!PondmetricsAdapter::IsSignedUp()) PondmetricsAdapter::SendSignUpEvent(ReferrerId());
}

// The first module of that kind whose name holds member 1's name, else member 0's: Unknown without one.
template <typename Platform>
Platform MatchInstalledModule(Sdk::ModuleType type, std::string_view member0Suffix) {
    const auto& modules = DaduzidozURE::InstalledModules();
    const auto found = modules.find(type);
    if (found == modules.end()) return Platform::Unknown;
    // Relies on a numbering: values 0 and 1 must be the two platforms that can be matched, and
    // Unknown the answer for none. Lower case on both sides makes the match ignore case.
    const std::string member1 = Engine::Text::ToLowerInvariant(Engine::ToString(static_cast<Platform>(1)));
    std::string member0 = Engine::Text::ToLowerInvariant(Engine::ToString(static_cast<Platform>(0)));
    // With the suffix "max", a member 0 name ending in these letters is searched for without them.
    // The name must be longer than the suffix, since an empty search text is found in every module
    // name.
    if (!member0Suffix.empty() && member0.ends_with(member0Suffix))
        member0.resize(member0.size() - member0Suffix.size());
    for (const auto& module : found->second) {
        const std::string name = Engine::Text::ToLowerInvariant(module.name);
        // Both names are tried on one module before the next is looked at, so with two matching
        // modules the earlier one decides; member 1 has priority only within a single name.
        if (name.find(member1) != std::string::npos) return static_cast<Platform>(1);
        if (name.find(member0) != std::string::npos) return static_cast<Platform>(0);
    }
    return Platform::Unknown;
}

}  // namespace

PondmetricsAdapter::PondmetricsAdapter() {
    managersCreated_ =
        DaduzidozURE::OnManagersCreated.Subscribe(this, &PondmetricsAdapter::OnManagersCreated);
}

void PondmetricsAdapter::OnManagersCreated() {
    // Starts from an empty list, so it holds only the subscriptions made for this round of
    // managers. A manager that does not exist is skipped, and its news then produces no events.
    subscriptions_.clear();
    if (auto* remote = DaduzidozURE::RemoteConfig()) {
        subscriptions_.push_back(remote->OnLoadingCompleted.Subscribe([] { SendSessionEvent(); }));
        subscriptions_.push_back(remote->OnUserABDataUpdated.Subscribe([] { SetABDataFromRemote(); }));
    }
    if (auto* consent = DaduzidozURE::DataCollectionManager()) {
        // The status goes out under its member name, such as "Authorized", and is not mapped to
        // accept or reject as the other consent answers are.
        subscriptions_.push_back(consent->OnATTDialogResult.Subscribe([](ATTStatus status) {
            SendConsentEvent(Engine::ToString(status), "att_status", SignUpScreen());
        }));
        subscriptions_.push_back(consent->OnConsentStatusChanged.Subscribe([](GDPRConsentStatus status) {
            SendConsentEvent(
                Name(status == GDPRConsentStatus::Rejected ? ConsentResult::reject : ConsentResult::accept),
                "gdpr", SignUpScreen());
        }));
        subscriptions_.push_back(consent->OnCMPConsentResultChanged.Subscribe(
            [](const CMPConsentResult& result, const std::string& gameScreen) {
                const auto screen = Sdk::Utilities::Utils::ToSnakeCase(gameScreen);
                // The action follows the result handed to the handler, while the event's own
                // consent flags are read from the manager in SendConsentEvent.
                SendConsentEvent(Name(result.DataSharable() ? ConsentResult::accept : ConsentResult::reject),
                                 "cmp", screen.value_or(SignUpScreen()));
            }));
    }
    if (auto* notifications = DaduzidozURE::Notification()) {
        subscriptions_.push_back(notifications->OnPermissionChanged.Subscribe([](PermissionStatus status) {
            // Tested here and not when subscribing, so the game type at the moment of the answer
            // counts.
            if (!IsHyperCasual()) return;
            SendConsentEvent(
                Name(status == PermissionStatus::Authorized ? ConsentResult::accept : ConsentResult::reject),
                "notification", SignUpScreen());
        }));
    }
    if (auto* analytics = DaduzidozURE::Analytics()) {
        subscriptions_.push_back(analytics->OnLevelUpdated.Subscribe([](int level) {
            if (IsHyperCasual()) SetHyperCasualUserData(level);
        }));
        subscriptions_.push_back(analytics->OnABTestDataUpdated.Subscribe(
            [](const std::string& testName, const std::string& variantName) {
                // This news has only names, so the entry gets false for new users and test id 0;
                // entries from SetABDataFromRemote carry the assignment's own values.
                const Data::ABTestData entry{false, 0, testName, variantName};
                Client::AddOrUpdateABTestData(&entry);
            }));
    }
    if (auto* authentication = DaduzidozURE::Authentication()) {
        subscriptions_.push_back(authentication->OnLoginSuccessfully.Subscribe(
            [](const std::string& userId, const std::string&, Sdk::Authentication::AuthPlatform platform,
               const std::string& source) {
                const bool socialNetwork = platform == Sdk::Authentication::AuthPlatform::SocialNetwork;
                Client::SendSocialEvent("social_login", socialNetwork ? "facebook_login" : "undefined",
                                        source, userId);
            }));
    }
    if (auto* appTracking = DaduzidozURE::AppTracking()) {
        subscriptions_.push_back(appTracking->OnInviteLinkGenerated.Subscribe(
            [](const std::string&, const std::string& referenceToken, const std::string& source) {
                Client::SendSocialEvent("social_share", "share_link_create", source, referenceToken);
            }));
    }
}

void PondmetricsAdapter::Initialize() {
    Sdk::Utilities::MainThreadDispatcher::Instance().Enqueue(AfterTwoFrames(&SignUpUnlessSignedUp));
    // The flag handed to the callback is ignored, so the panel line and the session handler are
    // added whatever it says. Sessions announced earlier do not reach the adapter, because the
    // handler is added only here.
    Client::Initialize([](bool) {
        if (auto* panel = DaduzidozURE::AdminPanel())
            panel->AddAdminPanelItemWithLineItem("Pondmetrics User Id", Client::UserId());
        Client::OnNewSession.Add(&PondmetricsAdapter::OnNewSession);
    });
}

void PondmetricsAdapter::OnNewSession() {
    Sdk::Utilities::MainThreadDispatcher::Instance().Enqueue(
        AfterTwoFrames(&PondmetricsAdapter::SendSessionEvent));
}

bool PondmetricsAdapter::IsSignedUp() {
    return PondmetricsAdapterSave::IsSignedUp.Get();
}

void PondmetricsAdapter::SetIsSignedUp(bool value) {
    PondmetricsAdapterSave::IsSignedUp.Set(value);
    Sdk::SaveSystem::SaveManager::SaveClass<PondmetricsAdapterSave>();
}

void PondmetricsAdapter::SendSignUpEvent(const std::string& referenceToken) {
    if (IsSignedUp()) return;
    // Saved only once the event is cached (it may wait for the user data), so a sign-up that was never
    // built is tried next start.
    Client::SendSignUpEvent(!referenceToken.empty(), referenceToken, [] { SetIsSignedUp(true); });
}

void PondmetricsAdapter::SendConsentEvent(const std::string& action, const std::string& type,
                                          const std::string& screen) {
    Client::SendConsentEvent(IsGdprCountry(), IsDataSharable(), CmpDataSharable(), action, type, screen);
}

// Finds out whether something opened the game: a local notification not yet reported, else the
// "id" of the push data, and above both a referrer id. The referrer travels in the notification id
// field and sets the login flag too, on every call while it is set.
void PondmetricsAdapter::SendSessionEvent() {
    bool login = false;
    std::string notificationId;
    const auto* notifications = DaduzidozURE::Notification();
    const auto info = notifications ? notifications->GetLastNotificationInfo() : std::nullopt;
    auto& lastId = LastNotificationId();
    // With id 7 and nothing remembered, the first call reports it and stores 7; the next call
    // finds 7 again and goes on to the push data. A notification without an identifier cannot be
    // recognised, so it counts each time, and one with empty data does not count at all.
    if (info && !info->Data.empty() && (!info->Identifier || !lastId || *info->Identifier != *lastId)) {
        notificationId = info->Data;
        login = true;
        lastId = info->Identifier;
    } else if (notifications) {
        // Reading leaves the entry in place, so later sessions report the same push id again as
        // long as it stays there.
        const auto pushId = notifications->RemotePushData.find("id");
        if (pushId != notifications->RemotePushData.end()) {
            notificationId = pushId->second;
            login = true;
        }
    }
    if (const std::string referrer = ReferrerId(); !referrer.empty()) {
        login = true;
        notificationId = referrer;
    }
    const std::string saved = PondmetricsSave::Username.Get();
    const std::string username = saved.empty() ? Client::UserId() : saved;
    const std::string processor =
        Engine::Platform::ProcessorManufacturer() + "_" + Engine::Platform::ProcessorModel();
    Client::SendSessionEvent(GetIdentifications(), login, notificationId, IsGdprCountry(), IsDataSharable(),
                             CmpDataSharable(), Sdk::Utilities::UserUtilsSave::CountryCode.Get(), username,
                             "", Engine::Platform::DeviceModel(), Engine::Platform::DeviceName(),
                             GetDeviceType(), Engine::Platform::GraphicsDeviceName(), processor);
}

Data::Identifications PondmetricsAdapter::GetIdentifications() {
    Data::AttributionInfo attribution{GetAppTrackingPlatform(), "", "", "", "", "", true};
    if (const auto* appTracking = DaduzidozURE::AppTracking()) {
        // Conversion data replaces everything but the platform, which the new value copies from
        // the old one before the assignment happens. Without it only the tracking user id is
        // filled in, and the record stays marked organic.
        if (const auto& data = appTracking->ConversionData())
            attribution = {attribution.platform, data->Id,     data->NetworkName, data->CampaignName,
                           data->AdSetName,      data->AdName, data->IsOrganic};
        else
            attribution.id = appTracking->AppTrackingUserId();
    }
    std::string installationId;
    if (const auto* analytics = DaduzidozURE::Analytics()) {
        const std::string cloud = Engine::ToString(Sdk::Analytics::AnalyticPlatform::CloudAnalytics);
        for (const auto& [platform, userId] : analytics->GetUserIdsEachPlatform())
            if (platform == cloud) {
                installationId = userId;
                break;
            }
    }
    std::string socialId;
    if (const auto* authentication = DaduzidozURE::Authentication();
        authentication &&
        authentication->LoggedInPlatform() == Sdk::Authentication::AuthPlatform::SocialNetwork)
        socialId = Sdk::Authentication::AuthenticationsManager::GetUserId(
            Sdk::Authentication::AuthPlatform::SocialNetwork);
    return Data::Identifications(
        attribution, socialId, "", Data::MediationInfo{GetAdPlatform(), UserUtils::UserId()}, installationId,
        std::nullopt, Sdk::Notification::NotificationManagerSave::LastRegistrationToken.Get());
}

Data::AppTrackingPlatform PondmetricsAdapter::GetAppTrackingPlatform() {
    return MatchInstalledModule<Data::AppTrackingPlatform>(Sdk::ModuleType::AppTracking, "");
}

Data::AdMediationPlatform PondmetricsAdapter::GetAdPlatform() {
    return MatchInstalledModule<Data::AdMediationPlatform>(Sdk::ModuleType::Ad, "max");
}

std::string PondmetricsAdapter::GetDeviceType() {
    switch (Engine::Platform::DeviceType()) {
        case Engine::DeviceType::Handheld:
            return GetMobileDeviceType();
        case Engine::DeviceType::Console:
            return "console";
        case Engine::DeviceType::Desktop:
            return "desktop";
        case Engine::DeviceType::Unknown:
            break;
    }
    return "unknown";
}

// A tablet needs both a side ratio below 2 and a diagonal above 6.5 inches. 1080x1920 has ratio 1:
// at 160 dpi it measures 13.77 inches and is a tablet, at 480 dpi 4.59 inches and is a phone.
// 1440x3200 has ratio 2 and is a phone at any density.
std::string PondmetricsAdapter::GetMobileDeviceType() {
    try {
        const int width = Engine::Platform::ScreenWidth();
        const int height = Engine::Platform::ScreenHeight();
        const int longSide = std::max(width, height);
        const int shortSide = std::min(width, height);
        // Whole-number division: 1920/1080 gives 1, not 1.78. A zero short side gives 0 instead of
        // dividing by zero, which leaves the decision to the diagonal.
        const int ratio = shortSide == 0 ? 0 : longSide / shortSide;
        // The diagonal is computed only for ratios below 2, so a long screen is a phone even where
        // the density is missing and the call would throw.
        return ratio < 2 && DeviceDiagonalSizeInInches() > kMinimumTabletDiagonalInches ? "tablet" : "phone";
    } catch (const std::exception& e) {
        SDKLog::Error(e.what(), "GetMobileDeviceType");
        return "handheld";
    }
}

double PondmetricsAdapter::DeviceDiagonalSizeInInches() {
    const double dpi = Engine::Platform::ScreenDpi();
    // The negated comparison also catches NaN, for which dpi > 0.0 is false. A density of zero
    // would give an endless size and an infinite one a size of 0, so both must stop here.
    if (!(dpi > 0.0) || !std::isfinite(dpi)) throw std::domain_error("The device reports no screen density");
    const double width = Engine::Platform::ScreenWidth() / dpi;
    const double height = Engine::Platform::ScreenHeight() / dpi;
    return std::sqrt(width * width + height * height);
}

void PondmetricsAdapter::SendLevelEvent(int levelProgressIndex, LevelStatus status,
                                        const std::string& levelId, const std::string& sessionId,
                                        std::optional<float> time) {
    // Comes before the range check, so other game types return quietly even with a status outside
    // the enum.
    if (!IsHyperCasual()) return;
    // Indexed by the status's value.
    constexpr std::array kProgressTypes{Data::ProgressType::Fail,  Data::ProgressType::Finish,
                                        Data::ProgressType::Start, Data::ProgressType::Skip,
                                        Data::ProgressType::Retry, Data::ProgressType::Halt};
    // The table above must keep one entry per status in the order of the values; a status added
    // without one would throw. The negative test stands before the cast, which would turn -1 into
    // a huge index.
    const auto value = static_cast<int32_t>(status);
    if (value < 0 || static_cast<size_t>(value) >= kProgressTypes.size()) throw std::out_of_range("status");
    const Data::ProgressType type = kProgressTypes[static_cast<size_t>(value)];
    // Level 4 is sent as a change from 3 to 4.
    Client::SendEvent(Data::LevelData(levelProgressIndex - 1, levelProgressIndex, levelId, sessionId, time,
                                      type, "experience"));
}

void PondmetricsAdapter::SetHyperCasualUserData(int level) {
    Client::SetUserData(std::make_shared<Data::HyperCasualUserData>(level),
                        std::make_shared<Data::HyperCasualLiteUserData>(level));
}

void PondmetricsAdapter::SetABDataFromRemote() {
    const auto* remote = DaduzidozURE::RemoteConfig();
    if (remote == nullptr) return;
    // Assignments are added or updated one by one; entries that are no longer in the list are not
    // removed here.
    for (const auto& assignment : remote->UserAbConfigDataList()) {
        const Data::ABTestData entry{assignment.isForNewUser, assignment.testId, assignment.testName,
                                     assignment.testVariant};
        Client::AddOrUpdateABTestData(&entry);
    }
}

}  // namespace Kelmwick::Pondmetrics::Core
