#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The store's texts: the store page's navigation title, the section titles, the price buttons ("{[PRICE]}"
// is the store's price) and the bundle cards' fixed labels.
void AddStoreTerms(TermTable& table);

}  // namespace ContentGen
