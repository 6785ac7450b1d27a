#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/events/data/AccountRecords.h"
#include "engine/events/Subscription.h"
#include "sdk/core/analytics/LevelStatus.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {
struct CMPConsentResult;
}

namespace Kelmwick::Pondmetrics::Core {

// Connects the analytics client to the rest of the SDK: turns the managers' news into client events
// (session, sign-up, consent, social, A/B entries and, for hyper-casual games, user data and levels)
// and gathers the device, consent and identity facts a session event carries. The client owns one.
class PondmetricsAdapter {
public:
    PondmetricsAdapter();
    PondmetricsAdapter(const PondmetricsAdapter&) = delete;
    PondmetricsAdapter& operator=(const PondmetricsAdapter&) = delete;

    // Called on the client's first frame: the sign-up two frames later, then the client's start.
    void Initialize();

    static bool IsSignedUp();
    static void SetIsSignedUp(bool value);

    static void SendSignUpEvent(const std::string& referenceToken);
    static void SendSessionEvent();
    // Hyper-casual games only; a status outside the enum throws std::out_of_range.
    static void SendLevelEvent(int levelProgressIndex, DaduzidozURE::Core::Analytics::LevelStatus status,
                               const std::string& levelId, const std::string& sessionId,
                               std::optional<float> time);
    static void SetHyperCasualUserData(int level);
    static void SetABDataFromRemote();

    static DaduzidozURE::Core::Pondmetrics::Events::Data::Identifications GetIdentifications();
    static std::string GetDeviceType();
    static std::string GetMobileDeviceType();
    // Throws std::domain_error when the device does not report its screen density.
    static double DeviceDiagonalSizeInInches();
    static DaduzidozURE::Core::Pondmetrics::Events::Data::AppTrackingPlatform GetAppTrackingPlatform();
    static DaduzidozURE::Core::Pondmetrics::Events::Data::AdMediationPlatform GetAdPlatform();

private:
    void OnManagersCreated();
    static void OnNewSession();
    static void SendConsentEvent(const std::string& action, const std::string& type,
                                 const std::string& screen);

    Engine::Subscription managersCreated_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Kelmwick::Pondmetrics::Core
