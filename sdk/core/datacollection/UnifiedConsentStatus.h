/*
 * Bundles the three consent answers into one value that can be compared and printed.
 */
#pragma once

#include <string>

#include "sdk/core/datacollection/CMPConsentResult.h"
#include "sdk/core/datacollection/ConsentEnums.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// The consent outcome handed to every manager and platform.
struct UnifiedConsentStatus {
    // False until decided, so a default value permits no sharing.
    bool dataSharable = false;
    ATTStatus attConsentStatus = ATTStatus::NotDetermined;
    CMPConsentResult cmpConsentResult;

    // The argument's type picks the answer compared: a bool, an ATTStatus or a CMPConsentResult.
    bool HasDiff(bool otherDataSharable) const { return dataSharable != otherDataSharable; }
    bool HasDiff(ATTStatus otherStatus) const { return attConsentStatus != otherStatus; }
    bool HasDiff(const CMPConsentResult& otherResult) const { return !(cmpConsentResult == otherResult); }

    std::string ToString() const;

    bool operator==(const UnifiedConsentStatus&) const = default;
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
