/*
 * Gives the manager a platform object to call when no module is installed, so its forwarding
 * methods need no check for that case.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/socialservice/SocialServicePlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::SocialService {

// No social-service module: never authenticated; every operation only logs.
class DummySocialServicePlatform final : public SocialServicePlatformBase {
public:
    DummySocialServicePlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : SocialServicePlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    // Stays false after Authenticate too, matching the answer given there; code must not loop
    // until it turns true.
    bool IsAuthenticated() const override { return false; }
    // Answers false: there is no service to sign in to.
    void Authenticate(const std::function<void(bool success)>& onResult) override;
    void ShowAchievements() override;
    void ReportAchievementProgress(const std::string& achievementId, double progress) override;
    void ShowLeaderboards() override;
    // The score is neither kept nor sent, and the void return gives the caller no sign of that.
    // The same holds for achievement progress.
    void ReportScore(const std::string& leaderboardId, int64_t score) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SocialService
