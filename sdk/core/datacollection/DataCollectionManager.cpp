/*
 * Takes the player through the consent steps in order and saves the GDPR decision and lookup
 * result. Initialize starts the check; a player without a decision goes through the country lookup
 * or a panel, and the paths meet in RunCMPFlow. From there CMPRoutine and RunATTFlow lead to
 * SendConsentCheckFinished. The routines run on the handler component and wait on ready flags that
 * the platforms' answers set, so the form and tracking routines clear their flag before making the
 * request. Once the check has finished, later form results go straight to the listeners.
 */
#include "sdk/core/datacollection/DataCollectionManager.h"

#include <cctype>
#include <exception>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/objects/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/reflect/TypeName.h"
#include "engine/scene/SceneManager.h"
#include "sdk/core/datacollection/DataCollectionManagerSave.h"
#include "sdk/core/datacollection/DummyATTPlatform.h"
#include "sdk/core/datacollection/DummyCMPPlatform.h"
#include "sdk/core/datacollection/DummyGDPRPlatform.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// The first "major.minor" of an operating-system text such as "iOS 14.5.1".
bool IsAtLeastVersion(std::string_view text, int major, int minor) {
    size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    auto readNumber = [&](int& value) {
        bool any = false;
        value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // The limit keeps a long run of digits from overflowing: the value stops growing at
            // 999999 at most, while the remaining digits are still consumed.
            if (value < 100000) value = value * 10 + (text[i] - '0');
            ++i;
            any = true;
        }
        return any;
    };
    int foundMajor = 0;
    int foundMinor = 0;
    // A text without any digit counts as too old.
    if (!readNumber(foundMajor)) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        readNumber(foundMinor);
    }
    // With 14 and 5 asked for, "iOS 14.5.1" is read as 14 and 5 and passes, "iOS 15" passes on the
    // major number alone, and "iOS 14" fails because its missing minor number counts as 0.
    return foundMajor > major || (foundMajor == major && foundMinor >= minor);
}

// Prefers the class the module registry finds for Base and falls back to the dummy, so the result
// is not null. The manager relies on this and uses its platforms without null checks.
template <class Base, class Dummy>
std::unique_ptr<Base> CreatePlatform(Engine::Component* monoHandler, const std::shared_ptr<Core::Settings>& settings) {
    auto platform = ModuleRegistry::Create<Base>(ModuleRegistry::FindClassFromBase<Base>(), monoHandler, settings);
    if (!platform) platform = std::make_unique<Dummy>(monoHandler, settings);
    return platform;
}

// Runs before each read or write of the saved consent values in this file, so that they can be
// used as early as the constructor, whose log line reads the status.
void EnsureSaveLoaded() { SaveSystem::SaveManager::EnsureInitialValues<DataCollectionManagerSave>(); }

}  // namespace

DataCollectionManager::DataCollectionManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -1.0f;
    if (Settings) {
        privacyPolicyPanelTemplate_ = Settings->PrivacyPolicyPanelTemplate;
        PrivacyPolicyPanel::RegisterDefaultTemplate(privacyPolicyPanelTemplate_);
    }
    gdprPlatform_ = CreatePlatform<GDPRPlatformBase, DummyGDPRPlatform>(monoHandler, Settings);
    attPlatform_ = CreatePlatform<ATTPlatformBase, DummyATTPlatform>(monoHandler, Settings);
    cmpPlatform_ = CreatePlatform<CMPPlatformBase, DummyCMPPlatform>(monoHandler, Settings);
    // Subscribing here, before Initialize or Fetch is called on the platforms, means that no
    // result from those calls can be missed.
    gdprPlatform_->OnGDPRComplianceResult.Add(this, &DataCollectionManager::GDPRPlatform_OnGdprComplianceResult);
    cmpPlatform_->OnCMPConsentResultChanged.Add(this, &DataCollectionManager::CMPPlatform_OnCMPConsentResultChanged);
    SDKLog::Info(fmt::format("DataCollectionManager, created with saved GDPR consent status {}.",
                             Engine::ToString(GDPRConsentStatus())),
                 "DataCollectionManager");
}

DataCollectionManager::~DataCollectionManager() {
    // The routines live on the facade component; none may run on a destroyed manager.
    if (auto* mono = MonoHandler.Get())
        for (const auto& routine : routines_) mono->StopRoutine(routine);
    // The panel is marked persistent and is not owned by this manager, so it may outlive it. Its
    // events must let go of this object first.
    if (auto* panel = privacyPolicyPanelInstance_.Get()) {
        panel->OnPanelClosed.RemoveAll(this);
        panel->OnTermsOfUseRequested.RemoveAll(this);
        panel->OnPrivacyPolicyRequested.RemoveAll(this);
    }
}

// ---- state ----

DataCollection::GDPRConsentStatus DataCollectionManager::GDPRConsentStatus() const {
    // Missing settings count as no requirement, and the saved value is then not read.
    if (!Settings || Settings->ConsentRequirement == ConsentRequirement::None) {
        return DataCollection::GDPRConsentStatus::Accepted;
    }
    EnsureSaveLoaded();
    return static_cast<DataCollection::GDPRConsentStatus>(DataCollectionManagerSave::ConsentStatus.Get());
}

// The value is saved before the event is raised, so listeners already find the new decision in the
// save. The event is raised even when the status is unchanged; callers that mind must compare
// first.
void DataCollectionManager::SetGDPRConsentStatus(DataCollection::GDPRConsentStatus status) {
    EnsureSaveLoaded();
    DataCollectionManagerSave::ConsentStatus = static_cast<int32_t>(status);
    SaveSystem::SaveManager::SaveClass<DataCollectionManagerSave>();
    OnConsentStatusChanged.Invoke(status);
}

DataCollection::GDPRComplianceResult DataCollectionManager::GDPRComplianceResult() const {
    if (!Settings || Settings->ConsentRequirement == ConsentRequirement::None) {
        return DataCollection::GDPRComplianceResult::Unknown;
    }
    EnsureSaveLoaded();
    return static_cast<DataCollection::GDPRComplianceResult>(DataCollectionManagerSave::GDPRComplianceResult.Get());
}

void DataCollectionManager::SetGDPRComplianceResult(DataCollection::GDPRComplianceResult result) {
    EnsureSaveLoaded();
    DataCollectionManagerSave::GDPRComplianceResult = static_cast<int32_t>(result);
    SaveSystem::SaveManager::SaveClass<DataCollectionManagerSave>();
}

bool DataCollectionManager::GDPRApplies() const {
    return GDPRComplianceResult() == DataCollection::GDPRComplianceResult::Applies;
}

bool DataCollectionManager::IsDataSharable() const {
    // Only a saved result of Applies gets past this line; Unknown and DoesNotApply both answer
    // true.
    if (!GDPRApplies()) return true;
    const auto status = GDPRConsentStatus();
    // Undecided counts as not given: nothing leaves the device before the player has answered.
    return status != DataCollection::GDPRConsentStatus::Rejected && status != DataCollection::GDPRConsentStatus::None;
}

DataCollection::CMPConsentResult DataCollectionManager::CMPConsentResult() const { return cmpPlatform_->ConsentResult; }

bool DataCollectionManager::ATTConsentRequired() const {
    return Engine::Platform::IsIPhone() && IsAtLeastVersion(Engine::Platform::OperatingSystem(), 14, 5);
}

DataCollection::ATTStatus DataCollectionManager::ATTConsentStatus() const {
    // The platform is asked only where the permission exists; everywhere else the answer is fixed.
    return ATTConsentRequired() ? attPlatform_->GetATTStatus() : DataCollection::ATTStatus::NotAvailable;
}

// Gathers the three parts afresh on each call and replaces the stored copy only when one of them
// differs, which is why this getter is not const.
DataCollection::UnifiedConsentStatus DataCollectionManager::UnifiedConsentStatus() {
    const bool dataSharable = IsDataSharable();
    const auto attStatus = ATTConsentStatus();
    const auto cmpResult = CMPConsentResult();
    if (unifiedConsentStatus_.HasDiff(dataSharable) || unifiedConsentStatus_.HasDiff(attStatus) ||
        unifiedConsentStatus_.HasDiff(cmpResult)) {
        unifiedConsentStatus_ = {dataSharable, attStatus, cmpResult};
    }
    return unifiedConsentStatus_;
}

bool DataCollectionManager::IsPrivacyOptionsRequired() const { return cmpPlatform_->IsPrivacyOptionsRequired(); }

// ---- start ----

void DataCollectionManager::Initialize(const DataCollection::UnifiedConsentStatus&, bool, Engine::DateTime) {
    // All three platforms are initialised before the check starts, because the check may fetch or
    // show a form at once.
    gdprPlatform_->Initialize();
    attPlatform_->Initialize();
    cmpPlatform_->Initialize();
    StartConsentCheck();
}

void DataCollectionManager::StartOwnRoutine(Engine::Routine routine) {
    auto* mono = MonoHandler.Get();
    if (mono == nullptr) {
        SDKLog::Error("DataCollectionManager has no component to run its consent steps on.", "StartOwnRoutine");
        return;
    }
    // Handles of finished routines are dropped here so the list does not grow with each step. The
    // rest are kept for the destructor to stop.
    std::erase_if(routines_, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    // A routine that ran to its end inside StartRoutine needs no handle.
    if (auto handle = mono->StartRoutine(std::move(routine)); handle.IsRunning()) routines_.push_back(handle);
}

void DataCollectionManager::StartConsentCheck() {
    SDKLog::Info("DataCollectionManager, starting consent check", "StartConsentCheck");
    // Any decision skips the panel. Without a consent requirement the getters answer Accepted and
    // Unknown, so that case also comes through here and still fetches. The fetch is not waited
    // for.
    if (GDPRConsentStatus() != DataCollection::GDPRConsentStatus::None) {
        if (GDPRComplianceResult() == DataCollection::GDPRComplianceResult::Unknown) gdprPlatform_->Fetch();
        RunCMPFlow();
        return;
    }
    // Settings cannot be null here, since the status would then have been Accepted and the method
    // would have returned above.
    switch (Settings->ConsentRequirement) {
        case ConsentRequirement::GDPR:
            StartOwnRoutine(GDPRRoutine());
            break;
        case ConsentRequirement::PrivacyPolicy:
            OpenPanel(kPrivacyPolicyVariant);
            SDKLog::Info("Privacy Policy panel created by request to ask user for consent.", "StartConsentCheck");
            // This panel is shown whatever the country, so the lookup runs beside it and only
            // fills in the saved result.
            gdprPlatform_->Fetch();
            break;
        case ConsentRequirement::None:
            RunCMPFlow();
            break;
    }
}

// ---- GDPR step ----

Engine::Routine DataCollectionManager::GDPRRoutine() {
    SDKLog::Info("DataCollectionManager, waiting for gdpr consent", "GDPRRoutine");
    gdprPlatform_->Fetch();
    // The flag is set by the platform's result handler, and also by RunCMPFlow when another path
    // has moved on.
    co_await Engine::Wait::Until([this] { return gdprComplianceResultReady_; });
    const auto result = GDPRComplianceResult();
    if (result == DataCollection::GDPRComplianceResult::Applies) {
        if (Settings->ConsentRequirement == ConsentRequirement::GDPR) {
            OpenPanel(kGdprVariant);
            SDKLog::Info("GDPR panel created by request to ask user for consent.", "GDPRRoutine");
        }
        co_return;  // the panel's closing goes on
    }
    // Unknown stays undecided, so that the next start looks the country up again.
    SetGDPRConsentStatus(result == DataCollection::GDPRComplianceResult::DoesNotApply
                             ? DataCollection::GDPRConsentStatus::NotRequired
                             : DataCollection::GDPRConsentStatus::None);
    RunCMPFlow();
}

void DataCollectionManager::GDPRPlatform_OnGdprComplianceResult(DataCollection::GDPRComplianceResult result,
                                                                const std::string&) {
    SDKLog::Info(fmt::format("{}, GDPR compliance result received {}",
                             Engine::DottedTypeName(typeid(*gdprPlatform_)), Engine::ToString(result)),
                 "GDPRPlatform_OnGdprComplianceResult");
    gdprComplianceResultReady_ = true;
    // Saving the result spares a player who has already decided another lookup at the next start,
    // unless it is Unknown.
    SetGDPRComplianceResult(result);
}

void DataCollectionManager::ShowGDPRConsentPanel() {
    if (Settings && Settings->ConsentRequirement == ConsentRequirement::GDPR) OpenPanel(kGdprVariant);
}

void DataCollectionManager::ShowPrivacyPolicyConsentPanel() { OpenPanel(kPrivacyPolicyVariant); }

void DataCollectionManager::OpenPanel(int variant) {
    // A request made while a panel is open is dropped, so there is one panel and one answer at a
    // time.
    if (privacyPolicyPanelInstance_) return;
    PrivacyPolicyPanel* panel = nullptr;
    try {
        panel = Engine::Templates::Instantiate<PrivacyPolicyPanel>(privacyPolicyPanelTemplate_);
    } catch (const std::exception& e) {
        SDKLog::Error(fmt::format("Could not create the privacy panel \"{}\": {}", privacyPolicyPanelTemplate_, e.what()),
                      "OpenPanel");
    }
    if (panel == nullptr) {
        // Without a panel nobody can answer; the check goes on undecided rather than stalling.
        RunCMPFlow();
        return;
    }
    // The check goes on only when the panel closes, so the panel has to survive a scene change.
    Engine::SceneManager::MarkPersistent(panel->GetGameObject());
    if (variant == kGdprVariant) panel->ShowGDPRPanel();
    else panel->ShowPrivacyPolicyPanel();
    panel->OnPanelClosed.Add(this, &DataCollectionManager::PrivacyPolicyPanel_OnPanelClosed);
    panel->OnTermsOfUseRequested.Add(this, &DataCollectionManager::OpenTermsOfUsePage);
    panel->OnPrivacyPolicyRequested.Add(this, &DataCollectionManager::OpenPrivacyPolicyPage);
    privacyPolicyPanelInstance_ = panel;
}

void DataCollectionManager::PrivacyPolicyPanel_OnPanelClosed(bool accepted) {
    SDKLog::Info(fmt::format("GDPR panel closed with result {}", BoolText(accepted)), "PrivacyPolicyPanel_OnPanelClosed");
    // Cleared before the event, so that a listener can open a new panel; OpenPanel would otherwise
    // ignore the request.
    privacyPolicyPanelInstance_.Reset();
    // Listeners run before the decision is saved, so they should use the argument and not
    // GDPRConsentStatus.
    OnConsentPanelClosed.Invoke(accepted);
    const auto status = accepted ? DataCollection::GDPRConsentStatus::Accepted : DataCollection::GDPRConsentStatus::Rejected;
    // An unchanged answer causes neither a save nor a status event.
    if (GDPRConsentStatus() != status) SetGDPRConsentStatus(status);
    RunCMPFlow();
}

void DataCollectionManager::OpenTermsOfUsePage() {
    if (Settings && !Settings->SDKConfigs.TermsOfUseURL.empty()) Engine::UrlOpener::Open(Settings->SDKConfigs.TermsOfUseURL);
}

void DataCollectionManager::OpenPrivacyPolicyPage() {
    if (Settings && !Settings->SDKConfigs.PrivacyPolicyURL.empty()) {
        Engine::UrlOpener::Open(Settings->SDKConfigs.PrivacyPolicyURL);
    }
}

// ---- consent-management step ----

void DataCollectionManager::RunCMPFlow() {
    // Marks the GDPR step as over, which also releases a GDPRRoutine that is still waiting.
    gdprComplianceResultReady_ = true;
    StartOwnRoutine(CMPRoutine());
}

Engine::Routine DataCollectionManager::CMPRoutine() {
    SDKLog::Info("DataCollectionManager, waiting for cmp consent", "CMPRoutine");
    // A later run (the panel opened again) waits for its own answer, not the first one.
    cmpConsentResultReady_ = false;
    try {
        // The ready flag is already cleared at this point, so an answer given inside this call
        // counts and the wait below ends.
        cmpPlatform_->ShowConsentWindow();
    } catch (const std::exception& e) {
        SDKLog::Error(fmt::format("CMP consent flow failed with exception: {}", e.what()), "CMPRoutine");
        // After a failure no answer may come, so the flow continues with whatever result the
        // platform holds.
        cmpConsentResultReady_ = true;
    }
    co_await Engine::Wait::Until([this] { return cmpConsentResultReady_; });
    OnCMPConsentResultChanged.Invoke(CMPConsentResult(), std::string());
    RunATTFlow();
}

void DataCollectionManager::CMPPlatform_OnCMPConsentResultChanged(const DataCollection::CMPConsentResult& result,
                                                                  const std::string& gameScreen) {
    SDKLog::Info(fmt::format("{}, CMP compliance result received {}",
                             Engine::DottedTypeName(typeid(*cmpPlatform_)), result.ToString()),
                 "CMPPlatform_OnCMPConsentResultChanged");
    cmpConsentResultReady_ = true;
    // During the first check only the flag matters, because CMPRoutine and
    // SendConsentCheckFinished raise the events themselves. Later results, such as those from the
    // privacy options, are passed on from here with their game screen.
    if (!isConsentCheckFinished_) return;
    OnCMPConsentResultChanged.Invoke(CMPConsentResult(), gameScreen);
    OnAnyConsentStatusChanged.Invoke(UnifiedConsentStatus());
}

void DataCollectionManager::ShowPrivacyOptions(const std::string& gameScreen) { cmpPlatform_->ShowPrivacyOptions(gameScreen); }

// ---- tracking step ----

void DataCollectionManager::RunATTFlow() {
    if (!ATTConsentRequired()) {
        // Listeners get a result on every platform, even where no dialog exists.
        OnATTDialogResult.Invoke(DataCollection::ATTStatus::NotAvailable);
        SendConsentCheckFinished();
        return;
    }
    StartOwnRoutine(ATTRoutine());
}

Engine::Routine DataCollectionManager::ATTRoutine() {
    SDKLog::Info("Requesting to show native ATT dialog.", "ATTRoutine");
    attDialogResultReady_ = false;
    attPlatform_->ShowATTDialogOrGetStatus([this](DataCollection::ATTStatus status) {
        SDKLog::Info(fmt::format("ATT native dialog result received as : {}", Engine::ToString(status)), "ATTRoutine");
        SDKLog::Info(fmt::format("Get ATTConsentStatus : {}", Engine::ToString(ATTConsentStatus())), "ATTRoutine");
        // The status is kept in a member because the routine reads it only after this callback has
        // returned.
        attDialogResult_ = status;
        attDialogResultReady_ = true;
    });
    co_await Engine::Wait::Until([this] { return attDialogResultReady_; });
    OnATTDialogResult.Invoke(attDialogResult_);
    SendConsentCheckFinished();
}

void DataCollectionManager::SendConsentCheckFinished() {
    // Reopening a panel runs the later steps again, but the finish events are raised only the
    // first time.
    if (isConsentCheckFinished_) return;
    // Set before the events, so a listener already sees the check as finished and a form result
    // arriving meanwhile is passed on.
    isConsentCheckFinished_ = true;
    // Read before the first event, so a change made by its listeners does not show in the status
    // sent with the second.
    const auto status = UnifiedConsentStatus();
    OnConsentCheckFinished.Invoke();
    OnAnyConsentStatusChanged.Invoke(status);
}

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
