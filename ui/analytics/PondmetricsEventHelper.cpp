/*
 * Forwards the game's happenings to the SDK's analytics client. Initialize subscribes to the
 * game's signals, builds two player records from the save and shares them with the client; later
 * changes are written into those same objects. The senders first refresh the reachability in the
 * records, then convert their arguments and call the client if there is one. The saved amounts are
 * reread only when something is earned or an item changes, not on every send. All state sits in
 * one function-local object, which the engine reset replaces.
 */
#include "ui/analytics/PondmetricsEventHelper.h"

#include <fmt/format.h>

#include <utility>

#include "analytics/events/data/ProgressRecords.h"
#include "analytics/manager/PondmetricsManager.h"
#include "core/analytics/DiffEventPayload.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/utils/Extensions.h"
#include "engine/core/Resettables.h"
#include "engine/events/Subscription.h"
#include "engine/io/Preferences.h"
#include "engine/platform/NetworkReachability.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/utilities/Utils.h"
#include "ui/analytics/GameMessageData.h"
#include "ui/analytics/KelmwickTemplateUserData.h"
#include "ui/signals/MenuSignals.h"

namespace SDKBinding::Analytics {

namespace {

namespace Data = Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data;
using ::Common::Extensions;
using GameSystem::SaveSystem::GlobalSaveData;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::Pondmetrics::PondmetricsManager;
using Vantor::Utils::Signals;

// Everything that lives from Initialize to the engine reset. The records are shared with the
// client, so writing through these pointers changes what the client holds.
struct HelperState {
    bool initialized = false;
    std::vector<Engine::Subscription> subscriptions;
    std::shared_ptr<KelmwickTemplateUserData> userData;
    std::shared_ptr<KelmwickTemplateLiteUserData> liteUserData;
};

// Built on first use, so it is ready even when another static initializer asks for it.
HelperState& State() {
    static HelperState state;
    return state;
}

// The flag's value is never read; initializing it registers the reset. Assigning a fresh state
// drops the subscriptions and this side's hold on the records, and lets Initialize run again.
const bool registered = Engine::Resettables::Register("SDKBinding.Analytics.PondmetricsEventHelper",
                                                      [] { State() = HelperState{}; });

// Asked again for each send rather than stored, and it can be null, which the callers check.
PondmetricsManager* Client() {
    return DaduzidozURE::Pondmetrics();
}

// A fetch needs no work here; the subscription starts and ends with the signal listeners.
void OnRemoteFetched(bool /*isInLoading*/, float /*fetchTime*/) {}

// Text without a snake_case form becomes an empty string, so the event is still sent.
std::string SnakeCase(std::string_view text) {
    return Kelmwick::DaduzidozURE::Core::Utilities::Utils::ToSnakeCase(text).value_or("");
}

// The reachability both records carry, refreshed before every send.
void SetCommonEventValues() {
    // Before Initialize both records are null and this changes nothing, so a sender may call it at
    // any time.
    const Engine::NetworkReachability reachability = Engine::Network::Reachability();
    HelperState& state = State();
    if (state.userData) state.userData->NetworkReachability = reachability;
    if (state.liteUserData) state.liteUserData->NetworkReachability = reachability;
}

// The saved amounts and the reachability into the records the client holds.
void UpdateUserData() {
    // Earn signals can arrive before the records exist, since Initialize subscribes first; they
    // are ignored here, and Initialize reads the saved amounts itself afterwards.
    HelperState& state = State();
    if (!state.userData || !state.liteUserData) return;
    const int64_t star = GlobalSaveData::Star->Amount();
    const int64_t level = GlobalSaveData::Level->Amount();
    state.userData->Star.propertyAmount = star;
    state.liteUserData->Star.propertyAmount = star;
    // The full record calls this field Level and the lite one Tier, but both hold the same saved
    // level and must change together.
    state.userData->Level.propertyAmount = level;
    state.liteUserData->Tier.propertyAmount = level;
    state.userData->Gold.currencyAmount = GlobalSaveData::Gold->Amount();
    state.userData->Health.currencyAmount = GlobalSaveData::Health->Amount();
    SetCommonEventValues();
}

// Listener of ItemDiff. It updates the records itself, so the event goes out with current amounts
// whatever order the earn signals and this one arrive in.
void SendDiffEvent(const DiffEventPayload& payload) {
    UpdateUserData();
    auto* client = Client();
    if (client == nullptr) return;
    // The reason is a pointer and is read below, so a change without one is logged and dropped.
    // The records were already updated by then.
    if (payload.DiffInfo == nullptr) {
        ::Common::AppLog::Error(fmt::format("An item change of {} carries no reason; no diff event is sent",
                                            Engine::ToString(payload.DiffItemId)),
                                "SendDiffEvent");
        return;
    }
    // Valid only during this call's use of the payload; the texts made from it below are copies.
    const GameSystem::Data::DiffInfo& info = *payload.DiffInfo;
    const std::string itemId = Engine::ToString(payload.DiffItemId);
    const std::string itemType = Engine::ToString(payload.DiffItemType);
    const std::string reason = Engine::ToString(info.diffReason);
    const std::string reasonAction = Engine::ToString(info.diffReasonAction);
    ::Common::AppLog::TestFlight(
        fmt::format("ItemDiff: {} {} {} {} {} last value {} {}", itemId, itemType, payload.ItemAmount, reason,
                    reasonAction, payload.LastValue, Engine::ToString(payload.DiffType)),
        "SendDiffEvent");
    // The cast carries the number across, not the name: the game's diff type and the SDK's must
    // give the same value to the same meaning, or gains and losses would be reported wrongly. The
    // last two optional values are left unset.
    client->SendDiffEvent(itemId, itemType, payload.ItemAmount, reason, reasonAction, payload.LastValue,
                          static_cast<Data::DiffType>(payload.DiffType), info.reasonId, info.reasonStep,
                          std::nullopt, std::nullopt);
}

}  // namespace

// Call it once the SDK has its analytics client and the save can be read. Repeated calls do
// nothing until Dispose or the engine reset clears the flag.
void PondmetricsEventHelper::Initialize() {
    HelperState& state = State();
    if (state.initialized) return;
    state.initialized = true;
    // The signal's arguments are ignored and the amounts come from GlobalSaveData, so the save
    // must already hold the new amount when the signal fires. The returned subscription is kept
    // because clearing the list is what ends the listening.
    state.subscriptions.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
        [](const auto&, const auto&, const auto&) { UpdateUserData(); }));
    state.subscriptions.push_back(Signals::Get<::Common::ProgressEarned>().Subscribe(
        [](const auto&, const auto&) { UpdateUserData(); }));
    // The sender is subscribed directly, so its parameters must keep matching the signal's
    // arguments.
    state.subscriptions.push_back(
        Signals::Get<::Common::ClickAnalyticsSignal>().Subscribe(&PondmetricsEventHelper::SendClickEvent));
    state.subscriptions.push_back(Signals::Get<::Common::ItemDiff>().Subscribe(&SendDiffEvent));
    // Remote config may be absent; the other listeners work without it.
    if (auto* remoteConfig = DaduzidozURE::RemoteConfig())
        state.subscriptions.push_back(remoteConfig->OnRemoteFetched.Subscribe(&OnRemoteFetched));

    const int64_t star = GlobalSaveData::Star->Amount();
    const int64_t level = GlobalSaveData::Level->Amount();
    const Engine::NetworkReachability reachability = Engine::Network::Reachability();
    // Star comes before level here, as in the lite record below. After a Dispose, a new Initialize
    // makes new records and hands them over in place of the earlier ones.
    state.userData = std::make_shared<KelmwickTemplateUserData>(
        star, level, GlobalSaveData::Gold->Amount(), GlobalSaveData::Health->Amount(), reachability);
    state.liteUserData = std::make_shared<KelmwickTemplateLiteUserData>(star, level, reachability);
    // Without a client the error is logged but the helper still counts as initialized, so calling
    // Initialize again does not hand the records over later.
    if (auto* client = Client())
        client->SetUserData(state.userData, state.liteUserData);
    else
        ::Common::AppLog::Error("The SDK's analytics client is missing: the game's events are not sent",
                                "PondmetricsEventHelper.Initialize");
}

// Ends the listening but keeps both records. A direct send afterwards still works and refreshes
// the reachability, while the amounts stay as they were until the next Initialize.
void PondmetricsEventHelper::Dispose() {
    HelperState& state = State();
    state.initialized = false;
    state.subscriptions.clear();
}

bool PondmetricsEventHelper::IsInitialized() {
    return State().initialized;
}

// Only a stored 1 counts: a missing key reads as 0 and gives false, and so does any other number.
bool PondmetricsEventHelper::IsSignedUp() {
    return Engine::Preferences::GetInt(SignUpPrefKey, 0) == 1;
}

// Sends the game's own level record, with lives, objects and the order of finds. The record's
// constructor takes the session id before the time, the reverse of the parameters here.
void PondmetricsEventHelper::SendLevelEvent(int32_t totalLife, int32_t remainingLife,
                                            int32_t totalObjectCount, int32_t remainingObjectCount,
                                            RevovaZevuviLevelData::ObjectSequenceList objectSequence,
                                            int32_t previousLevel, int32_t currentLevel, std::string levelId,
                                            float time, std::string levelSessionId, std::string progressType,
                                            std::string progressDetail) {
    SetCommonEventValues();
    const RevovaZevuviLevelData record(totalLife, remainingLife, totalObjectCount, remainingObjectCount,
                                       std::move(objectSequence), previousLevel, currentLevel,
                                       std::move(levelId), std::move(levelSessionId), time,
                                       std::move(progressType), std::move(progressDetail));
    ::Common::AppLog::TestFlight("SendLevelEvent: " + record.ToString(), "SendLevelEvent");
    if (auto* client = Client()) client->SendEvent(record);
}

// Sends the SDK's plain level record instead, without lives or objects. An unset time or detail is
// passed on unset.
void PondmetricsEventHelper::SendLevelEvent(int64_t previousLevel, int64_t currentLevel,
                                            const std::string& levelId, const std::string& levelSessionId,
                                            std::optional<float> time, Data::ProgressType progressType,
                                            std::optional<std::string> progressDetail) {
    SetCommonEventValues();
    if (auto* client = Client())
        client->SendEvent(Data::LevelData(previousLevel, currentLevel, levelId, levelSessionId, time,
                                          progressType, std::move(progressDetail)));
}

// Turns the detail into its enumerator text, which then fits the optional string of the overload
// above, so this does not call itself. The text is not converted to snake_case here.
void PondmetricsEventHelper::SendLevelEvent(int64_t previousLevel, int64_t currentLevel,
                                            const std::string& levelId, const std::string& levelSessionId,
                                            std::optional<float> time, Data::ProgressType progressType,
                                            GameSystem::LevelSystem::ProgressDetail progressDetail) {
    SendLevelEvent(previousLevel, currentLevel, levelId, levelSessionId, time, progressType,
                   Engine::ToString(progressDetail));
}

// The log line is written before the client is looked up, so it appears even when nothing can be
// sent.
void PondmetricsEventHelper::SendTutorialEvent(int32_t step, const std::string& tutorialStepName,
                                               const std::string& tutorialName) {
    SetCommonEventValues();
    ::Common::AppLog::TestFlight(
        fmt::format("SendTutorialEvent: TutorialData: Step: {} StepName: {} TutorialName: {}", step,
                    tutorialStepName, tutorialName),
        "SendTutorialEvent");
    if (auto* client = Client()) client->SendEvent(Data::TutorialData(step, tutorialStepName, tutorialName));
}

// Both enum values go out as snake_case text. Initialize also uses this as the listener of the
// click signal.
void PondmetricsEventHelper::SendClickEvent(UI::ScreenId screen, UI::Buttons::CustomButtonType button) {
    SetCommonEventValues();
    if (auto* client = Client())
        client->SendClickEvent(Extensions::ToSnakeCaseString(screen), Extensions::ToSnakeCaseString(button));
}

// For buttons known only by a text. The screen's enumerator text is converted to snake_case by the
// method below, along with the button name.
void PondmetricsEventHelper::SendClickEventWithButtonName(UI::ScreenId screen,
                                                          const std::string& buttonName) {
    SendClickEventWithButtonNameAndScreenName(Engine::ToString(screen), buttonName);
}

// Takes both names in any spelling, since each passes through SnakeCase; a name that cannot be
// converted is sent as an empty string.
void PondmetricsEventHelper::SendClickEventWithButtonNameAndScreenName(const std::string& screenName,
                                                                       const std::string& buttonName) {
    SetCommonEventValues();
    if (auto* client = Client()) client->SendClickEvent(SnakeCase(screenName), SnakeCase(buttonName));
}

// The short form for callers without mission progress: join count, total and claimed missions go
// out as 0 and the mission status as an empty text.
void PondmetricsEventHelper::SendGameEventEvent(int64_t eventId, const std::string& eventType,
                                                GameSystem::Modules::EventJoinType joinType,
                                                int64_t missionId,
                                                GameSystem::Modules::EventMissionType missionType) {
    SetCommonEventValues();
    if (auto* client = Client())
        client->SendGameEventEvent(eventId, eventType, 0, Extensions::ToSnakeCaseString(joinType), missionId,
                                   "", Extensions::ToSnakeCaseString(missionType), 0, 0);
}

// The order differs from the client's: claimed comes before total here and after it there, and the
// join count moves from last to third. With 3 of 10 missions claimed, the client gets 10, then 3.
// These are plain integers, so the compiler would not notice a swap.
void PondmetricsEventHelper::SendGameEventEvent(int64_t eventId, const std::string& eventType,
                                                GameSystem::Modules::EventJoinType joinType,
                                                int64_t missionId, const std::string& missionType,
                                                int32_t claimedMissions, int32_t totalMissions,
                                                const std::string& missionStatus, int32_t joinCount) {
    SetCommonEventValues();
    if (auto* client = Client())
        client->SendGameEventEvent(eventId, eventType, joinCount, Extensions::ToSnakeCaseString(joinType),
                                   missionId, missionStatus, SnakeCase(missionType), totalMissions,
                                   claimedMissions);
}

// Reports the answer to the notification prompt together with the privacy consent state at that
// moment.
void PondmetricsEventHelper::SendNotificationConsentEvent(Kelmwick::Pondmetrics::Core::ConsentResult result,
                                                          Kelmwick::Pondmetrics::Core::GameScreen screen) {
    SetCommonEventValues();
    auto* client = Client();
    if (client == nullptr) return;
    // Without a consent manager nothing is known to apply or to be shared.
    const auto* consent = DaduzidozURE::DataCollectionManager();
    // The null test comes first in each condition, so a missing manager is never dereferenced and
    // all three flags become false.
    const bool gdprApplies = consent != nullptr && consent->GDPRApplies();
    const bool dataSharable = consent != nullptr && consent->IsDataSharable();
    const bool cmpDataSharable = consent != nullptr && consent->CMPConsentResult().DataSharable();
    client->SendConsentEvent(gdprApplies, dataSharable, cmpDataSharable, Engine::ToString(result),
                             "notification", Engine::ToString(screen));
}

// Sends a log event whose message is built here; the shared pointer lets the message outlive this
// call.
void PondmetricsEventHelper::SendProfileUpdateEvent(bool profileNameChanged, int32_t avatarId,
                                                    int32_t frameId) {
    SetCommonEventValues();
    if (auto* client = Client())
        client->SendLogEvent("profile_updated", std::make_shared<ProfileUpdatedMessageData>(
                                                    profileNameChanged, avatarId, frameId));
}

// The four texts are passed as given, with no snake_case conversion, so callers must supply them
// in the form the events use.
void PondmetricsEventHelper::SendSocialEvent(const std::string& type, const std::string& action,
                                             const std::string& reason, const std::string& detail) {
    SetCommonEventValues();
    if (auto* client = Client()) client->SendSocialEvent(type, action, reason, detail);
}

void PondmetricsEventHelper::SendUpgradeEvent(const std::string& progressionType, int64_t progressionId,
                                              int64_t progressionLevel, Data::UpgradeType upgradeType) {
    SetCommonEventValues();
    if (auto* client = Client())
        client->SendUpgradeEvent(progressionType, progressionId, progressionLevel, upgradeType);
}

// The message may be of any type derived from ErrorMessageData; this side gives up its reference
// by moving it.
void PondmetricsEventHelper::SendErrorEvent(const std::string& logType,
                                            std::shared_ptr<const Data::ErrorMessageData> message) {
    SetCommonEventValues();
    if (auto* client = Client()) client->SendErrorEvent(logType, std::move(message));
}

// An unset currency, local price or screen stays unset rather than becoming empty or 0.
void PondmetricsEventHelper::SendIAPEvent(const std::string& productName, const std::string& productId,
                                          const std::string& productType, double price,
                                          std::optional<std::string> localCurrency,
                                          std::optional<double> localPrice,
                                          std::optional<std::string> screenName) {
    SetCommonEventValues();
    if (auto* client = Client())
        client->SendIAPEvent(productName, productId, productType, price, std::move(localCurrency), localPrice,
                             std::move(screenName));
}

// Only the bundle type is converted to snake_case; the id, name and screen are sent as given.
// Unset items stay distinct from an empty list.
void PondmetricsEventHelper::SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                                 const std::string& bundleName, const std::string& screen,
                                                 std::optional<std::vector<Data::IAPItemData>> items) {
    SetCommonEventValues();
    if (auto* client = Client())
        client->SendBundleJoinEvent(bundleId, SnakeCase(bundleType), bundleName, screen, std::move(items),
                                    std::nullopt);
}

void PondmetricsEventHelper::SendUserTagEvent(const std::string& tag) {
    SetCommonEventValues();
    if (auto* client = Client()) client->SendLogEvent("user_tag", std::make_shared<UserTagMessageData>(tag));
}

}  // namespace SDKBinding::Analytics
