#pragma once

namespace UI::Common {

// The interface dump's short form of the game's image: `AdvancedImage(Filled, fill 0.50, 12 vertices)`
// (its type, its fill amount, the vertices of its last built mesh).
class AdvancedImageDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Common
