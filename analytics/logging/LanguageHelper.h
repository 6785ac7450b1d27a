#pragma once

#include <string>

namespace Kelmwick::Pondmetrics::Utilities {

// Two-letter codes for the engine's system-language values (0 to 43).
class LanguageHelper {
public:
    // Upper case; a value outside the table gives "EN".
    static std::string Get2LetterISOCode(int systemLanguage);
};

}  // namespace Kelmwick::Pondmetrics::Utilities
