#pragma once

namespace Engine::UI {

class UiRect;

// The layout sizes of a rect along an axis (0 x, 1 y), from the active and enabled layout elements on
// its object: minimum 0 and flexible 0 when none has a say; preferred at least the minimum.
namespace LayoutUtility {
float MinSize(const UiRect& rect, int axis);
float PreferredSize(const UiRect& rect, int axis);
// The same with the minimum already read.
float PreferredSize(const UiRect& rect, int axis, float minSize);
float FlexibleSize(const UiRect& rect, int axis);
}  // namespace LayoutUtility

}  // namespace Engine::UI
