#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Engine {

class WorldText;

namespace UI {
class CanvasGroup;
class Graphic;
class TextLabel;
class UiRect;
}  // namespace UI

// Tweens of interface objects and texts. Each is bound to its target (the rect, group, graphic or
// text): TweenManager::KillByTarget(&target) stops it, and once the target's object is destroyed the
// tween is killed without touching it.
namespace UiTweens {

// The anchored position, or one of its axes (the other read live on every step).
Tween AnchorPosX(UI::UiRect& rect, float end, float duration);
Tween AnchorPosY(UI::UiRect& rect, float end, float duration);
Tween AnchorPos(UI::UiRect& rect, Vector2 end, float duration);

// The alpha of a canvas group, of a graphic's colour (images and labels) and of a world text.
Tween Fade(UI::CanvasGroup& group, float alpha, float duration);
Tween Fade(UI::Graphic& graphic, float alpha, float duration);
Tween Fade(WorldText& text, float alpha, float duration);

// The whole colour, alpha included.
Tween ToColor(UI::Graphic& graphic, Color end, float duration);

Tween FontSize(UI::TextLabel& label, float end, float duration);

// Counts the label's text through the integers from `from` to `to`, each shown through `format`
// ("{0}" is the number). The text changes only when the shown integer does. An unusable format is
// refused with an error line and "{0}" is used.
Tween Counter(UI::TextLabel& label, int from, int to, float duration, std::string format = "x{0}");

}  // namespace UiTweens
}  // namespace Engine
