/*
 * Gives the interface dump a one-line description of each effect widget. Register hands UiDump one
 * formatter per component type, and the formatters run when a dump is made, so they show the state
 * of that moment. They only read the widgets through const references. Tests compare the resulting
 * text, so a change of wording here has to be matched there.
 */
#include "ui/widgetlibrary/EffectWidgetsDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/UiDump.h"
#include "ui/animations/FloatingButtonContentAnimator.h"
#include "ui/animations/NotificationMarker.h"
#include "ui/widgetlibrary/AnimatedTextWidget.h"
#include "ui/widgetlibrary/ImageSequenceWidget.h"
#include "ui/widgetlibrary/JapaneseSunPop.h"
#include "ui/widgetlibrary/UIParticleEffect.h"

namespace Kelmwick::UI::Widgets {
namespace {

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

void EffectWidgetsDump::Register() {
    Engine::UI::UiDump::RegisterFor<UIParticleEffect>("UIParticleEffect", [](const UIParticleEffect& effect) {
        // The two words answer different questions: a play with a delay does not emit until the
        // delay is over.
        return fmt::format("ParticleEffect({}, {})", effect.IsPlayActive() ? "playing" : "stopped",
                           effect.IsParticleEmitting() ? "emitting" : "not emitting");
    });
    Engine::UI::UiDump::RegisterFor<JapaneseSunPop>("JapaneseSunPop", [](const JapaneseSunPop& pop) {
        // Everything but a running pop reads as "shown".
        return fmt::format("SunPop({})", pop.IsPopAnimationActive() ? "popping" : "shown");
    });
    Engine::UI::UiDump::RegisterFor<AnimatedTextWidget>(
        "AnimatedTextWidget", [](const AnimatedTextWidget& text) {
            // The index counts from 0 and is -1 before the first character, so adding 1 gives the
            // number shown: index 1 of 3 characters prints 2/3, and -1 prints 0/3.
            return fmt::format("AnimatedText({}/{})", text.CurrentCharacterIndex() + 1,
                               text.CharacterCount());
        });
    Engine::UI::UiDump::RegisterFor<ImageSequenceWidget>(
        "ImageSequenceWidget", [](const ImageSequenceWidget& sequence) {
            // Printed as it is, from 0, unlike the text's count; a sequence without sprites prints
            // -1.
            return fmt::format("ImageSequence(frame {}, {})", sequence.CurrentSpriteIndex(),
                               sequence.IsPlaying() ? "playing" : "stopped");
        });
    // The leading :: is needed: inside Kelmwick::UI::Widgets a plain UI would mean Kelmwick::UI.
    Engine::UI::UiDump::RegisterFor<::UI::Buttons::NotificationMarker>(
        "NotificationMarker", [](const ::UI::Buttons::NotificationMarker& marker) {
            return fmt::format("NotificationMarker({})", OnOff(marker.IsActive()));
        });
    Engine::UI::UiDump::RegisterFor<::UI::CustomAnimation::FloatingButtonContentAnimator>(
        "FloatingButtonContentAnimator",
        [](const ::UI::CustomAnimation::FloatingButtonContentAnimator& animator) {
            return fmt::format("ContentAnimator({})", animator.IsPlaying() ? "playing" : "idle");
        });
}

}  // namespace Kelmwick::UI::Widgets
