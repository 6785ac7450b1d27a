#include "sdk/core/ads/AdCountMilestones.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

namespace {

// first, first + step, ... up to last (no bound when last is 0).
bool InSteps(int count, int first, int step, int last = 0) {
    return count >= first && (last == 0 || count <= last) && (count - first) % step == 0;
}

}  // namespace

bool AdCountMilestones::IsVideoMilestone(int count) {
    return count == 1 || InSteps(count, 5, 5, 50) || InSteps(count, 70, 20, 150) ||
           InSteps(count, 200, 50, 500) || InSteps(count, 600, 100);
}

bool AdCountMilestones::IsBannerMilestone(int count) {
    return count == 1 || InSteps(count, 15, 15, 150) || InSteps(count, 250, 100, 1050) ||
           InSteps(count, 2050, 1000);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
