#pragma once

namespace UI::Popups::Rating {

// The store's own review prompt, asked for at most once: a low rating clears the flag so that a later
// high one may ask again.
class NativeRateUsPopup {
public:
    // Asks the SDK's native controller for the review when it was not asked for yet, and saves. With no
    // controller nothing is asked: an error line, and the flag stays clear.
    static void Show();
    // Clears the asked flag and saves.
    static void DontRate();
    // Not asked for yet, and at least the remote interval of hours since the last pre-rating popup.
    static bool CanShow();
};

}  // namespace UI::Popups::Rating
