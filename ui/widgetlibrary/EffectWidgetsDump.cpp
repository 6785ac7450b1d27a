#include "ui/widgetlibrary/EffectWidgetsDump.h"

#include <fmt/format.h>

#include <optional>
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

// A describer answering for components of type T only.
template <class T, class Describe>
void RegisterFor(const char* key, Describe describe) {
    Engine::UI::UiDump::RegisterDescriber(
        key, [describe](const Engine::Component& component) -> std::optional<std::string> {
            const auto* typed = dynamic_cast<const T*>(&component);
            if (typed == nullptr) return std::nullopt;
            return describe(*typed);
        });
}

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

void EffectWidgetsDump::Register() {
    RegisterFor<UIParticleEffect>("UIParticleEffect", [](const UIParticleEffect& effect) {
        return fmt::format("ParticleEffect({}, {})", effect.IsPlayActive() ? "playing" : "stopped",
                           effect.IsParticleEmitting() ? "emitting" : "not emitting");
    });
    RegisterFor<JapaneseSunPop>("JapaneseSunPop", [](const JapaneseSunPop& pop) {
        return fmt::format("SunPop({})", pop.IsPopAnimationActive() ? "popping" : "shown");
    });
    RegisterFor<AnimatedTextWidget>("AnimatedTextWidget", [](const AnimatedTextWidget& text) {
        return fmt::format("AnimatedText({}/{})", text.CurrentCharacterIndex() + 1, text.CharacterCount());
    });
    RegisterFor<ImageSequenceWidget>("ImageSequenceWidget", [](const ImageSequenceWidget& sequence) {
        return fmt::format("ImageSequence(frame {}, {})", sequence.CurrentSpriteIndex(),
                           sequence.IsPlaying() ? "playing" : "stopped");
    });
    RegisterFor<::UI::Buttons::NotificationMarker>(
        "NotificationMarker", [](const ::UI::Buttons::NotificationMarker& marker) {
            return fmt::format("NotificationMarker({})", OnOff(marker.IsActive()));
        });
    RegisterFor<::UI::CustomAnimation::FloatingButtonContentAnimator>(
        "FloatingButtonContentAnimator",
        [](const ::UI::CustomAnimation::FloatingButtonContentAnimator& animator) {
            return fmt::format("ContentAnimator({})", animator.IsPlaying() ? "playing" : "idle");
        });
}

}  // namespace Kelmwick::UI::Widgets
