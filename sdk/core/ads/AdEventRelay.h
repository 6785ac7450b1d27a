#pragma once

namespace Kelmwick::DaduzidozURE::Core::Analytics {
class AnalyticsManager;
}
namespace Kelmwick::DaduzidozURE::Core::AppTracking {
class StandByAppTrackingManager;
}

namespace Kelmwick::DaduzidozURE::Core::Ads {

class AdManager;

// The facade's relay of the ad manager's events to analytics and attribution. While the ad manager
// runs on the dummy platform only the count milestones and the rewarded show pass.
class AdEventRelay {
public:
    // Listeners are keyed by `owner`; the managers must outlive them (the facade owns all three).
    static void Subscribe(const void* owner, AdManager& ads, Analytics::AnalyticsManager& analytics,
                          AppTracking::StandByAppTrackingManager& attribution);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
