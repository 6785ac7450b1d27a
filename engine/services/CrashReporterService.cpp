/*
 * Records each crash reporter call as a ServiceCall; unlike analytics, it does not pass on the
 * core's collection switch.
 */
#include "engine/services/CrashReporterService.h"

namespace Engine {

void CrashReporterService::SetUserId(const std::string& userId) {
    calls_.Record(ServiceCall("SetUserId", {{"", userId}}));
}

void CrashReporterService::SetCustomKey(const std::string& key, const std::string& value) {
    // The custom key itself becomes the argument's name.
    calls_.Record(ServiceCall("SetCustomKey", {{key, value}}));
}

void CrashReporterService::Log(const std::string& message) {
    calls_.Record(ServiceCall("Log", {{"", message}}));
}

void CrashReporterService::RecordException(const std::string& message) {
    calls_.Record(ServiceCall("RecordException", {{"", message}}));
}

}  // namespace Engine
