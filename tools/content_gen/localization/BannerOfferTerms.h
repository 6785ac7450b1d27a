#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The level-fail offer strip's card texts, "BannerOffer/...".
void AddBannerOfferTerms(TermTable& table);

}  // namespace ContentGen
