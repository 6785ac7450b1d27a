#include "analytics/logging/LanguageHelper.h"

#include <array>
#include <string_view>

namespace Kelmwick::Pondmetrics::Utilities {

namespace {

// In the order of the engine's language values; the two Chinese scripts share "ZH", and the
// unknown language reads as English.
constexpr std::array<std::string_view, 44> kCodes = {
    "AF", "AR", "EU", "BE", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI", "FR",
    "DE", "EL", "HE", "HU", "IS", "ID", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
    "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI", "ZH", "ZH", "EN", "HU"};

}  // namespace

std::string LanguageHelper::Get2LetterISOCode(int systemLanguage) {
    if (systemLanguage < 0 || static_cast<size_t>(systemLanguage) >= kCodes.size()) return "EN";
    return std::string(kCodes[static_cast<size_t>(systemLanguage)]);
}

}  // namespace Kelmwick::Pondmetrics::Utilities
