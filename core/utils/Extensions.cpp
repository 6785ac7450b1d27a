/*
 * Implements the label counter tween and the routine stop helper.
 */
#include "core/utils/Extensions.h"

#include <memory>
#include <utility>

#include "engine/objects/Component.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"

namespace Common {

Engine::Tween Extensions::IncrementTextValue(Engine::UI::TextLabel& text, int startValue, int endValue,
                                             std::string suffix, float duration, float delay) {
    // The tween runs after this function returns, so its getter, setter and update callback share
    // one heap-held number.
    auto current = std::make_shared<int>(startValue);
    return Engine::Tweens::To<int>([current] { return *current; }, [current](int value) { *current = value; },
                                   endValue, duration)
        .SetDelay(delay)
        .BindTo(text)
        .OnUpdate([current, label = &text, suffix = std::move(suffix)] {
            // The raw label pointer relies on BindTo above, which ends the tween together with the
            // label.
            label->SetText(std::to_string(*current) + suffix);
        });
}

void Extensions::StopAndClearTimedRoutine(Engine::Component& owner, Engine::RoutineHandle& routine) {
    if (!routine) return;
    owner.StopRoutine(routine);
    // An empty handle makes a repeated call harmless.
    routine = {};
}

}  // namespace Common
