/*
 * Turns a manager's outgoing requests into events, so the code that asks need not know who
 * answers.
 */
#include "sdk/core/ManagerBase.h"

#include <typeinfo>
#include <utility>

namespace Kelmwick::DaduzidozURE::Core {

ManagerBase::ManagerBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : MonoHandler(monoHandler), Settings(std::move(settings)) {}

// Dereferencing this makes typeid give the most derived type, so listeners learn which concrete
// manager asked.
void ManagerBase::SendPauseReason() { OnPauseReasonProvided.Invoke(std::type_index(typeid(*this))); }

void ManagerBase::ShowUserMessage(const std::string& message) { OnShowUserMessage.Invoke(message); }

void ManagerBase::RequestAddActionToQueue(const std::function<void()>& action) {
    OnAddActionToQueueRequested.Invoke(action);
}

void ManagerBase::DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // Stored first, so an override that reads ConsentStatus already sees the new value.
    ConsentStatus = consentStatus;
    OnDataSharableChanged(consentStatus);
}

}  // namespace Kelmwick::DaduzidozURE::Core
