/*
 * Turns each client call into one entry of the call log and keeps the few settings that later
 * calls depend on. Apart from the submission switch, calls go through the private Record, which
 * stamps the entry with the switch's value at that moment, so turning it off marks later entries
 * and leaves earlier ones as they were. Initialize only sets a flag and logs itself: events are
 * recorded the same way before and after it.
 */
#include "engine/services/ProgressionAnalyticsService.h"

#include <utility>

namespace Engine {

void ProgressionAnalyticsService::AddComponent(std::optional<ProgressionServiceResource> resource) {
    resource_ = std::move(resource);
    // Logs just a yes or no, so the keys inside the resource do not enter the log. A later call
    // replaces the whole resource, including any build written by SetBuildVersion.
    Record("AddComponent", {{"resource", resource_.has_value()}});
}

void ProgressionAnalyticsService::SetEnabledEventSubmission(bool enabled) {
    submissionEnabled_ = enabled;
    // The switch is a setting, not collected data: always let through.
    callLog_.Record(ServiceCall("SetEnabledEventSubmission", {{"", enabled}}, true));
}

bool ProgressionAnalyticsService::SetBuildVersion(std::string_view platform, const std::string& version) {
    Record("SetBuildVersion", {{"platform", std::string(platform)}, {"", version}});
    // The call is already logged here, so a refused version leaves an entry too. With no resource,
    // or no entry for the platform, nothing below runs. On success the flag is cleared for the
    // whole resource, not for this platform alone.
    auto* entry = resource_ ? resource_->Find(platform) : nullptr;
    if (entry == nullptr) return false;
    resource_->usePlayerBuildNumber = false;
    entry->build = version;
    return true;
}

void ProgressionAnalyticsService::Initialize() {
    initialized_ = true;
    Record("Initialize");
}

void ProgressionAnalyticsService::SetCustomId(const std::string& userId) {
    customId_ = userId;
    Record("SetCustomId", {{"", userId}});
}

void ProgressionAnalyticsService::NewDesignEvent(const std::string& key) {
    Record("NewDesignEvent", {{"", key}});
}

void ProgressionAnalyticsService::NewDesignEvent(const std::string& key, double value) {
    Record("NewDesignEvent", {{"", key}, {"value", value}});
}

void ProgressionAnalyticsService::NewDesignEvent(const std::string& key, double value,
                                                 const ProgressionCustomFields& fields) {
    ServiceCall::Arguments arguments{{"", key}, {"value", value}};
    // Custom fields follow the key and value in the order given, with no check for repeats: a
    // field named "value" would appear as a second "value" argument.
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    Record("NewDesignEvent", std::move(arguments));
}

void ProgressionAnalyticsService::NewProgressionEvent(ProgressionStatus status,
                                                      const std::string& progression) {
    Record("NewProgressionEvent", {{"status", std::string(ToString(status))}, {"", progression}});
}

void ProgressionAnalyticsService::NewAdEvent(ProgressionAdAction action, ProgressionAdType type,
                                             const std::string& sdkName, const std::string& placement) {
    Record("NewAdEvent", {{"action", std::string(ToString(action))},
                          {"type", std::string(ToString(type))},
                          {"sdk", sdkName},
                          {"placement", placement}});
}

void ProgressionAnalyticsService::NewAdEvent(ProgressionAdAction action, ProgressionAdType type,
                                             const std::string& sdkName, const std::string& placement,
                                             ProgressionAdError error) {
    Record("NewAdEvent", {{"action", std::string(ToString(action))},
                          {"type", std::string(ToString(type))},
                          {"sdk", sdkName},
                          {"placement", placement},
                          {"error", std::string(ToString(error))}});
}

void ProgressionAnalyticsService::Record(std::string name, ServiceCall::Arguments arguments) {
    callLog_.Record(ServiceCall(std::move(name), std::move(arguments), submissionEnabled_));
}

}  // namespace Engine
