#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The labels of the chest-opening popup's buttons ("Common/Open", "Common/Claim") and the lives
// counter's text at the maximum ("Common/Full").
void AddRewardTerms(TermTable& table);

}  // namespace ContentGen
