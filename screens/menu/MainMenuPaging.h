#pragma once

namespace UI::Windows::MainMenu {

// The horizontal scroll value of a page: 0 for the first, 1 for the last. A single page has no distance
// to scroll, so its value (and the step between pages) is 0 rather than a division by zero.
inline float PageScrollValue(int index, int menuCount) {
    return menuCount > 1 ? static_cast<float>(index) / static_cast<float>(menuCount - 1) : 0.0f;
}

inline float PageScrollStep(int menuCount) {
    return PageScrollValue(1, menuCount);
}

}  // namespace UI::Windows::MainMenu
