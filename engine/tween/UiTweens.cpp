/*
 * Builds tweens for interface objects out of the generic ones in Tweens. A getter and a setter
 * lambda hold the target by reference, and the tween is then bound to that same target. The
 * binding matters as much as the lambdas: it is what ends the tween when the target is destroyed,
 * before a setter can run through a dangling reference. Counter differs in having fixed ends, so
 * it never reads the label.
 */
#include "engine/tween/UiTweens.h"

#include <fmt/format.h>

#include <utility>

#include "engine/log/Log.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"

namespace Engine::UiTweens {

namespace {

// One axis of the anchored position, the other read live on every step.
Tween AnchorAxis(UI::UiRect& rect, bool isX, float end, float duration) {
    return Tweens::To<float>(
               [&rect, isX] {
                   const Vector2 p = rect.AnchoredPosition();
                   return isX ? p.x : p.y;
               },
               [&rect, isX](float value) {
                   // The whole position is read back and one axis replaced, so an x tween and a y
                   // tween can run on the same rect together. Writing x = 60 while y stands at 20
                   // gives (60, 20).
                   Vector2 p = rect.AnchoredPosition();
                   (isX ? p.x : p.y) = value;
                   rect.SetAnchoredPosition(p);
               },
               end, duration)
        .BindTo(rect);
}

// Tries the format once with an int, the type Counter will pass later. "x{1}" throws here, as
// there is only argument 0, and so the exception can't surface later from inside a setter in the
// middle of an update.
std::string UsableFormat(std::string format) {
    try {
        (void)fmt::format(fmt::runtime(format), 0);
        return format;
    } catch (const fmt::format_error& error) {
        Log::Error(fmt::format("The counter format \"{}\" is not usable ({}); \"{{0}}\" is used", format,
                               error.what()));
        return "{0}";
    }
}

}  // namespace

Tween AnchorPosX(UI::UiRect& rect, float end, float duration) {
    return AnchorAxis(rect, true, end, duration);
}

Tween AnchorPosY(UI::UiRect& rect, float end, float duration) {
    return AnchorAxis(rect, false, end, duration);
}

Tween AnchorPos(UI::UiRect& rect, Vector2 end, float duration) {
    return Tweens::To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                               [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, end, duration)
        .BindTo(rect);
}

Tween Fade(UI::CanvasGroup& group, float alpha, float duration) {
    return Tweens::To<float>([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
                             alpha, duration)
        .BindTo(group);
}

Tween Fade(UI::Graphic& graphic, float alpha, float duration) {
    // ColorAlpha already binds the tween to its target, so no BindTo is needed here.
    return Tweens::ColorAlpha(graphic, alpha, duration);
}

Tween Fade(WorldText& text, float alpha, float duration) {
    return Tweens::ColorAlpha(text, alpha, duration);
}

Tween ToColor(UI::Graphic& graphic, Color end, float duration) {
    return Tweens::To<Color>([&graphic] { return graphic.Color(); },
                             [&graphic](Color c) { graphic.SetColor(c); }, end, duration)
        .BindTo(graphic);
}

Tween FontSize(UI::TextLabel& label, float end, float duration) {
    return Tweens::To<float>([&label] { return label.FontSize(); },
                             [&label](float size) { label.SetFontSize(size); }, end, duration)
        .BindTo(label);
}

Tween Counter(UI::TextLabel& label, int from, int to, float duration, std::string format) {
    // The format is checked once, when the closure is made, and the closure owns the string.
    // `shown` is needed beside `last`: a count starting at 0 would otherwise match the initial
    // last = 0 and leave the label's old text standing.
    return Tweens::Between<int>(from, to, duration,
                                [&label, format = UsableFormat(std::move(format)), shown = false,
                                 last = 0](int value) mutable {
                                    if (shown && value == last) return;
                                    shown = true;
                                    last = value;
                                    label.SetText(fmt::format(fmt::runtime(format), value));
                                })
        .BindTo(label);
}

}  // namespace Engine::UiTweens
