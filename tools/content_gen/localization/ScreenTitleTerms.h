#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The titles of the placeholder screens, "Screens/<screen name>" (assets/UI/Screens.json names them).
void AddScreenTitleTerms(TermTable& table);

}  // namespace ContentGen
