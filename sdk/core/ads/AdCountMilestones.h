#pragma once

namespace Kelmwick::DaduzidozURE::Core::Ads {

// The lifetime impression counts at which the count events are sent.
struct AdCountMilestones {
    // Interstitial, rewarded and app open: 1; every 5 up to 50; 70, 90, ..., 150; every 50 from 200 to
    // 500; every 100 above 500.
    static bool IsVideoMilestone(int count);
    // Banner: 1; every 15 up to 150; 250, 350, ..., 1050; then every 1000 counted on from 1050 (2050,
    // 3050, ...), as each earlier step counts on from the last milestone.
    static bool IsBannerMilestone(int count);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
