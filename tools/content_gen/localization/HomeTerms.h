#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The home screen's texts ("Home/..."): the play button's label and hard-level label, the share button,
// the locked-feature tooltip's heading.
void AddHomeTerms(TermTable& table);

}  // namespace ContentGen
