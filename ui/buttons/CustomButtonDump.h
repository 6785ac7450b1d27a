#pragma once

namespace UI::Buttons {

// The interface dump's short form of a game button: `CustomButton(Settings, on)` (its type, whether it
// takes clicks now).
class CustomButtonDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Buttons
