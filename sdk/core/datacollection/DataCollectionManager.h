#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/datacollection/ATTPlatformBase.h"
#include "sdk/core/datacollection/CMPPlatformBase.h"
#include "sdk/core/datacollection/ConsentEnums.h"
#include "sdk/core/datacollection/GDPRPlatformBase.h"
#include "sdk/core/datacollection/PrivacyPolicyPanel.h"
#include "sdk/core/datacollection/UnifiedConsentStatus.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// Decides once per start whether the player's data may be shared: the GDPR step (the SDK's panel or
// a silent country lookup), then the consent-management form where its service requires it, then the
// tracking permission where the platform has one. OnConsentCheckFinished is raised once at the end.
class DataCollectionManager final : public ManagerBase {
public:
    DataCollectionManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~DataCollectionManager() override;

    Engine::Event<DataCollection::GDPRConsentRequirmentReason> OnGDPRConsentPanelShown;  // never raised
    Engine::Event<bool> OnConsentPanelClosed;                                            // accepted
    Engine::Event<const DataCollection::CMPConsentResult&, const std::string&> OnCMPConsentResultChanged;
    Engine::Event<DataCollection::GDPRConsentStatus> OnConsentStatusChanged;
    Engine::Event<DataCollection::ATTStatus> OnATTDialogResult;
    Engine::Event<const DataCollection::UnifiedConsentStatus&> OnAnyConsentStatusChanged;
    Engine::Event<> OnConsentCheckFinished;

    // Accepted when no consent is required; else the saved decision.
    DataCollection::GDPRConsentStatus GDPRConsentStatus() const;
    // Unknown when no consent is required; else the saved lookup result.
    DataCollection::GDPRComplianceResult GDPRComplianceResult() const;
    bool GDPRApplies() const;
    // Not sharable where the GDPR applies and the player rejected or has not decided yet.
    bool IsDataSharable() const;
    DataCollection::CMPConsentResult CMPConsentResult() const;
    // Only an iPhone on iOS 14.5 or newer asks for tracking permission.
    bool ATTConsentRequired() const;
    DataCollection::ATTStatus ATTConsentStatus() const;
    DataCollection::UnifiedConsentStatus UnifiedConsentStatus();
    bool IsConsentCheckFinished() const { return isConsentCheckFinished_; }
    bool IsPrivacyOptionsRequired() const;
    // The open panel, if any.
    PrivacyPolicyPanel* PrivacyPolicyPanelInstance() const { return privacyPolicyPanelInstance_.Get(); }

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override {}

    void ShowGDPRConsentPanel();
    void ShowPrivacyPolicyConsentPanel();
    void ShowPrivacyOptions(const std::string& gameScreen);
    void OpenTermsOfUsePage();
    void OpenPrivacyPolicyPage();

private:
    static constexpr int kGdprVariant = 1;
    static constexpr int kPrivacyPolicyVariant = 2;

    void SetGDPRConsentStatus(DataCollection::GDPRConsentStatus status);
    void SetGDPRComplianceResult(DataCollection::GDPRComplianceResult result);

    void StartConsentCheck();
    Engine::Routine GDPRRoutine();
    void OpenPanel(int variant);
    void PrivacyPolicyPanel_OnPanelClosed(bool accepted);
    void RunCMPFlow();
    Engine::Routine CMPRoutine();
    void RunATTFlow();
    Engine::Routine ATTRoutine();
    void SendConsentCheckFinished();
    void StartOwnRoutine(Engine::Routine routine);

    void GDPRPlatform_OnGdprComplianceResult(DataCollection::GDPRComplianceResult result, const std::string& countryCode);
    void CMPPlatform_OnCMPConsentResultChanged(const DataCollection::CMPConsentResult& result,
                                               const std::string& gameScreen);

    bool isConsentCheckFinished_ = false;
    std::string privacyPolicyPanelTemplate_;
    Engine::WeakRef<PrivacyPolicyPanel> privacyPolicyPanelInstance_;
    std::unique_ptr<GDPRPlatformBase> gdprPlatform_;
    std::unique_ptr<ATTPlatformBase> attPlatform_;
    std::unique_ptr<CMPPlatformBase> cmpPlatform_;
    bool gdprComplianceResultReady_ = false;
    bool attDialogResultReady_ = false;
    bool cmpConsentResultReady_ = false;
    DataCollection::ATTStatus attDialogResult_ = DataCollection::ATTStatus::NotAvailable;
    DataCollection::UnifiedConsentStatus unifiedConsentStatus_;
    std::vector<Engine::RoutineHandle> routines_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
