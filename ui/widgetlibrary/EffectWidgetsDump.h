#pragma once

namespace Kelmwick::UI::Widgets {

// The interface dump's short forms of the effect widgets and the popup animations that hold state:
// `ParticleEffect(playing, emitting)`, `SunPop(popping)`, `AnimatedText(2/5)`, `ImageSequence(frame 1,
// playing)`, `NotificationMarker(on)`, `ContentAnimator(playing)`.
class EffectWidgetsDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace Kelmwick::UI::Widgets
