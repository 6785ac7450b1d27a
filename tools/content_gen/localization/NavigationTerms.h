#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The paged menu's navigation titles, "Navigation/<page name>" (assets/UI/UISettings.json names them).
void AddNavigationTerms(TermTable& table);

}  // namespace ContentGen
