#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/core/PlatformManager.h"
#include "sdk/core/socialservice/DummySocialServicePlatform.h"
#include "sdk/core/socialservice/SocialServicePlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::SocialService {

// The platform's game social service: runs on the module's platform, or on the stand-by platform
// when none is installed, and forwards every operation to it.
class SocialServiceManager final
    : public PlatformManager<SocialServicePlatformBase, DummySocialServicePlatform> {
public:
    SocialServiceManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    bool IsAuthenticated() const { return platform_->IsAuthenticated(); }
    void Authenticate(const std::function<void(bool)>& onResult = {}) { platform_->Authenticate(onResult); }
    void ShowAchievements() { platform_->ShowAchievements(); }
    void ReportAchievementProgress(const std::string& achievementId, double progress) {
        platform_->ReportAchievementProgress(achievementId, progress);
    }
    void ShowLeaderboards() { platform_->ShowLeaderboards(); }
    void ReportScore(const std::string& leaderboardId, int64_t score) {
        platform_->ReportScore(leaderboardId, score);
    }
};

}  // namespace Kelmwick::DaduzidozURE::Core::SocialService
