#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The no-ads and limited-offer popups ("Offers/...") and the no-ads popup's title.
void AddOfferTerms(TermTable& table);

}  // namespace ContentGen
