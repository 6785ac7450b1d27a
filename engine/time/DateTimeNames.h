#pragma once

#include <array>
#include <string>

namespace Engine {

// The culture-dependent words of date formats. Invariant() gives the English names every device
// shares; a localisation layer can build its own set for "the current culture" texts.
struct DateTimeNames {
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 7> dayNames;  // Sunday first
    std::array<std::string, 7> abbreviatedDayNames;
    std::string amDesignator;
    std::string pmDesignator;

    static const DateTimeNames& Invariant();
};

}  // namespace Engine
