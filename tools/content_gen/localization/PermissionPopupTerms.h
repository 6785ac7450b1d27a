#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The notification permission popup's description and buttons. The description colours its middle
// words through the popup's "COLOR1_OPEN" and "COLOR_CLOSE" parameters.
void AddPermissionPopupTerms(TermTable& table);

}  // namespace ContentGen
