#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The texts of the hint-buying, lives and retry popups: the titles of the two that have none among the
// screen titles ("Screens/BuyBoosterPopup", "Screens/ConfirmationPopup") and their labels ("Popups/...";
// "Popups/GetAmount" takes the AMOUNT parameter).
void AddSharedPopupTerms(TermTable& table);

}  // namespace ContentGen
