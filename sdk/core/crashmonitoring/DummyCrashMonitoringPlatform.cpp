/*
 * Each reporting call becomes one debug line that names the dummy and carries the values it was
 * given; nothing is stored or sent.
 */
#include "sdk/core/crashmonitoring/DummyCrashMonitoringPlatform.h"

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

void DummyCrashMonitoringPlatform::Initialize(const DataCollection::UnifiedConsentStatus&) {
    // Finishing inside the call means the platform already counts as initialised when Initialize
    // returns, with no callback to wait for.
    InitializeFinished();
}

void DummyCrashMonitoringPlatform::SetUserId(const std::string& userId) {
    SDKLog::Debug("Set user id for DummyPlatform. UserId: " + userId, "SetUserId");
}

// Only the text of what() reaches the log; the exception's type is not recorded.
void DummyCrashMonitoringPlatform::LogCustomException(const std::exception& exception) {
    SDKLog::Debug(
        std::string("Log custom exception for DummyPlatform. exception message: ") + exception.what(),
        "LogCustomException");
}

void DummyCrashMonitoringPlatform::SetCustomKey(const std::string& key, const std::string& value) {
    SDKLog::Debug("Set custom key for DummyPlatform. key: " + key + ", value: " + value, "SetCustomKey");
}

void DummyCrashMonitoringPlatform::SetCustomLog(const std::string& message) {
    SDKLog::Debug("Set custom log for DummyPlatform crashes. message: " + message, "SetCustomLog");
}

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
