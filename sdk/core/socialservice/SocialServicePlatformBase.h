/*
 * Leaves the social service calls pure virtual, so a platform class can be created only once it
 * overrides them all. Sign-in hands its outcome to a callback, while the show and report calls
 * return nothing and so give their caller no result.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/core/PlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::SocialService {

// The contract of the platform's game social service: sign-in, achievements and leaderboards.
class SocialServicePlatformBase : public PlatformBase {
public:
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(const std::function<void(bool success)>& onResult) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportAchievementProgress(const std::string& achievementId, double progress) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SocialService
