/*
 * Appends one line of text per call to the list behind Animations(), so that a reader can tell
 * what was asked for.
 */
#include "screens/placeholders/ProgressPanel.h"

#include <fmt/format.h>

namespace UI::Placeholders {

void ProgressPanel::DOFade(float endValue, float duration, float fromValue) {
    // fmt writes the shortest form of a float: 1.0f becomes "1" and 0.2f "0.2".
    animations_.push_back(fmt::format("DOFade({}, {}, {})", endValue, duration, fromValue));
}

void ProgressPanel::OpenAnimate() {
    animations_.emplace_back("OpenAnimate");
}

void ProgressPanel::CloseAnimate() {
    animations_.emplace_back("CloseAnimate");
}

}  // namespace UI::Placeholders
