/*
 * Plays the part of a remote service without contacting one. The fetch is reported once
 * initialisation is done and the ready-to-fetch flag is set: Initialize and OnIsReadyToFetchedSet
 * each check the other's condition, so the two may come in either order. The other calls log or
 * answer without changing a field.
 */
#include "sdk/core/remoteconfig/DummyRemoteConfigPlatform.h"

#include <utility>

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

DummyRemoteConfigPlatform::DummyRemoteConfigPlatform(Engine::Component* monoHandler,
                                                     std::shared_ptr<Core::Settings> settings)
    : RemoteConfigPlatformBase(monoHandler, std::move(settings)) {}

void DummyRemoteConfigPlatform::Initialize(const DataCollection::UnifiedConsentStatus&) {
    SDKLog::Debug("Dummy Initialize triggered with 1 params.", "Initialize");
    InitializeFinished();
    // Covers a flag set before initialisation, when OnIsReadyToFetchedSet found IsInitialized
    // false and reported nothing.
    if (IsReadyToFetch) RemoteFetched();
}

void DummyRemoteConfigPlatform::RefetchRemoteConfig(std::function<void(bool)> onComplete) {
    SDKLog::Debug("Dummy RefetchRemoteConfig triggered with 1 params.", "RefetchRemoteConfig");
    // Answers false, before this call returns, because nothing was fetched.
    if (onComplete) onComplete(false);
}

void DummyRemoteConfigPlatform::TrySetValueFromRemote(const std::string& key) {
    SDKLog::Debug("Dummy TrySetValueFromRemote triggered with key " + key + ".", "TrySetValueFromRemote");
}

void DummyRemoteConfigPlatform::OnIsReadyToFetchedSet() {
    SDKLog::Debug("Dummy OnIsReadyToFetchedSet triggered without params.", "OnIsReadyToFetchedSet");
    if (IsInitialized) RemoteFetched();
}

Engine::RemoteConfigValue DummyRemoteConfigPlatform::GetServiceValue(const std::string&) const {
    // A default-built value stands for a key the service does not have.
    return Engine::RemoteConfigValue{};
}

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
