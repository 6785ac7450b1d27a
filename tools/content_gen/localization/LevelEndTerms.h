#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The success popup's hard-level title and way-out buttons ("LevelSuccess/..."), and the update popup's
// message and button ("UpdateRequired/...").
void AddLevelEndTerms(TermTable& table);

}  // namespace ContentGen
