#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The texts of the level-fail popups ("LevelFail/..."): the continue offer, its two warnings, the
// home-or-retry panel and the redirect and out-of-lives popups.
void AddLevelFailTerms(TermTable& table);

}  // namespace ContentGen
