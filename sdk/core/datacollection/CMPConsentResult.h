/*
 * Carries the consent form's outcome and derives from it whether data may be shared.
 */
#pragma once

#include <string>

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// What the consent-management step decided.
struct CMPConsentResult {
    bool isApplicable = false;
    bool isConsentGiven = false;

    // Only applicable without consent gives false; the default result is sharable.
    bool DataSharable() const { return !isApplicable || isConsentGiven; }
    std::string ToString() const;

    bool operator==(const CMPConsentResult&) const = default;
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
