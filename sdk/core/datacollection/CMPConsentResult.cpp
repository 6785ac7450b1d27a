/*
 * Writes a consent result as text for the log.
 */
#include "sdk/core/datacollection/CMPConsentResult.h"

#include <fmt/format.h>

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

namespace {
// fmt would print a bool in lower case, so the capitalised words are chosen here.
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string CMPConsentResult::ToString() const {
    return fmt::format("[CMPConsentResult] isApplicable: {}, isConsentGiven: {}", BoolText(isApplicable),
                       BoolText(isConsentGiven));
}

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
