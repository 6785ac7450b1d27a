/*
 * Answers the social-service calls by writing a debug line through one shared helper and dropping
 * the arguments. Authenticate is the only operation with a reply.
 */
#include "sdk/core/socialservice/DummySocialServicePlatform.h"

#include <string_view>

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::SocialService {

namespace {

void LogTriggered(std::string_view operation) {
    // The view is copied into a std::string because a literal and a string_view cannot be joined
    // with +.
    SDKLog::Debug("DummySocialServicePlatform " + std::string(operation) + " method triggered.", operation);
}

}  // namespace

void DummySocialServicePlatform::Initialize(const DataCollection::UnifiedConsentStatus&) {
    LogTriggered("Initialize");
}

void DummySocialServicePlatform::Authenticate(const std::function<void(bool success)>& onResult) {
    LogTriggered("Authenticate");
    // Calling an empty std::function would throw, and the manager passes one by default. The
    // answer arrives before Authenticate returns.
    if (onResult) onResult(false);
}

void DummySocialServicePlatform::ShowAchievements() {
    LogTriggered("ShowAchievements");
}

void DummySocialServicePlatform::ReportAchievementProgress(const std::string&, double) {
    LogTriggered("ReportAchievementProgress");
}

void DummySocialServicePlatform::ShowLeaderboards() {
    LogTriggered("ShowLeaderboards");
}

void DummySocialServicePlatform::ReportScore(const std::string&, int64_t) {
    LogTriggered("ReportScore");
}

}  // namespace Kelmwick::DaduzidozURE::Core::SocialService
