#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The local notifications' texts ("Notification/..."): the title every notification shows and the
// message of each kind, the progressive event's last day apart.
void AddNotificationTerms(TermTable& table);

}  // namespace ContentGen
