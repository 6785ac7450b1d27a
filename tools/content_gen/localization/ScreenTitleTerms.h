#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The screens' titles, "Screens/<screen name>": the placeholder screens' (assets/UI/Screens.json names
// them), the loading popup's label and the reward popup's title for rewards the runner grants.
void AddScreenTitleTerms(TermTable& table);

}  // namespace ContentGen
