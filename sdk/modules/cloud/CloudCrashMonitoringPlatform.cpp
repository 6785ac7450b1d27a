/*
 * Hands the SDK's user id, exceptions, custom keys and log lines to the crash reporter service,
 * and writes a line to the SDK's own log for each. These calls do not look at the initialisation
 * state, so they work before the start and after a failed one. Initialize runs beside them: it
 * asks the shared cloud services controller for the core, and the answer decides whether the
 * platform counts as initialised.
 */
#include "sdk/modules/cloud/CloudCrashMonitoringPlatform.h"

#include <utility>

#include "engine/services/CrashReporterService.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/cloud/CloudServicesController.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {

using Core::SDKLog;

Engine::CrashReporterService& Reporter() {
    return Engine::CrashReporterService::Instance();
}

}  // namespace

void CloudCrashMonitoringPlatform::RegisterModule() {
    // The template arguments after the platform class are its constructor's parameter types; a
    // change to the constructor has to be repeated here.
    Core::ModuleRegistry::Register<Core::CrashMonitoring::CrashMonitoringPlatformBase,
                                   CloudCrashMonitoringPlatform, Engine::Component*,
                                   std::shared_ptr<Core::Settings>>(Core::ModuleType::CrashMonitoring,
                                                                    PackageBundle, FullTypeName);
}

CloudCrashMonitoringPlatform::CloudCrashMonitoringPlatform(Engine::Component* monoHandler,
                                                           std::shared_ptr<Core::Settings> settings)
    : CrashMonitoringPlatformBase(monoHandler, std::move(settings)) {}

CloudCrashMonitoringPlatform::~CloudCrashMonitoringPlatform() = default;

void CloudCrashMonitoringPlatform::Initialize(
    const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    // The answer can come in a later frame, and the callback uses `this`, so it is wrapped by the
    // guard member rather than passed bare.
    CloudServicesController::Initialize(
        consentStatus.dataSharable, Settings,
        guard_.Wrap([this](bool success) { OnCloudServicesInitialized(success); }));
}

// A failure returns before InitializeFinished, so the platform stays uninitialised and its default
// keys are not sent.
void CloudCrashMonitoringPlatform::OnCloudServicesInitialized(bool success) {
    if (!success) {
        SDKLog::Warning("Cloud services are unavailable; the crash reporter is not initialized.",
                        "Initialize");
        return;
    }
    InitializeFinished();
    SDKLog::Info("Cloud crash reporter initialized.", "Initialize");
}

void CloudCrashMonitoringPlatform::SetUserId(const std::string& userId) {
    Reporter().SetUserId(userId);
    SDKLog::Debug("Cloud crash reporter user id set: " + userId, "SetUserId");
}

void CloudCrashMonitoringPlatform::LogCustomException(const std::exception& exception) {
    // Just the text of what() is passed on; the exception's type is not recorded.
    Reporter().RecordException(exception.what());
    SDKLog::Info(std::string("Cloud crash reporter got an exception: ") + exception.what(),
                 "LogCustomException");
}

void CloudCrashMonitoringPlatform::SetCustomKey(const std::string& key, const std::string& value) {
    Reporter().SetCustomKey(key, value);
    SDKLog::Info("Cloud crash reporter custom key set. key: " + key + ", value: " + value, "SetCustomKey");
}

void CloudCrashMonitoringPlatform::SetCustomLog(const std::string& message) {
    Reporter().Log(message);
    SDKLog::Info("Cloud crash reporter custom log: " + message, "SetCustomLog");
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
