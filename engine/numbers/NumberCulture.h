#pragma once

#include <string>

namespace Engine {

// The symbols a culture uses to write numbers. Invariant() is what every stored or sent text uses;
// a device culture (from the platform's locale) only reaches display texts.
struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";
    std::string nanSymbol = "NaN";

    static const NumberCulture& Invariant();
};

}  // namespace Engine
