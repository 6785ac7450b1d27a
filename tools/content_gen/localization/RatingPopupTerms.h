#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The pre-rating popup's title, question and submit label.
void AddRatingPopupTerms(TermTable& table);

}  // namespace ContentGen
