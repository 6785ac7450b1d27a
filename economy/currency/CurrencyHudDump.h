#pragma once

namespace UI::Currency {

// The interface dump's short forms of the currency counters: `Counter(shown 125, target 125, flying 0)`
// and `Lives(3, next in 201 s)`, `Lives(5, full)`, `Lives(unlimited, 900 s)` or `Lives(3, no timer)`.
class CurrencyHudDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Currency
