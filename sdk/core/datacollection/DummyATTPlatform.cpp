/*
 * Stand-by tracking-permission platform: it logs each call and answers a dialog request with
 * NotAvailable before the call returns.
 */
#include "sdk/core/datacollection/DummyATTPlatform.h"

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

void DummyATTPlatform::Initialize() {
    SDKLog::Debug("Dummy Initialize triggered without params.", "Initialize");
    IsInitialized = true;
}

void DummyATTPlatform::ShowATTDialogOrGetStatus(std::function<void(ATTStatus)> onComplete) {
    SDKLog::Debug("Dummy ShowATTDialogOrGetStatus triggered with 1 params.", "ShowATTDialogOrGetStatus");
    // An empty callback is skipped, since invoking an empty std::function throws.
    if (onComplete) onComplete(ATTStatus::NotAvailable);
}

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
