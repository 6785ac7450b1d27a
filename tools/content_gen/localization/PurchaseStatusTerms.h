#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The texts of the purchase status popups and the connection-lost popup: their titles
// ("Screens/<screen name>"), their messages and the continue label ("PurchaseStatus/...").
void AddPurchaseStatusTerms(TermTable& table);

}  // namespace ContentGen
