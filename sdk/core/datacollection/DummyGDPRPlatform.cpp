/*
 * Stand-by GDPR lookup: Fetch makes no request and reports its fixed answer before returning, so
 * listeners must be subscribed before it is called.
 */
#include "sdk/core/datacollection/DummyGDPRPlatform.h"

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

void DummyGDPRPlatform::Initialize() {
    SDKLog::Debug("Dummy Initialize triggered without params.", "Initialize");
    IsInitialized = true;
}

void DummyGDPRPlatform::Fetch() {
    SDKLog::Debug("Dummy Fetch triggered without params.", "Fetch");
    SendGdprComplianceResult(GDPRComplianceResult::Unknown, "ZZ");
}

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
