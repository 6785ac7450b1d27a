#pragma once

#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

// The texts of the settings and languages popups: their titles ("Screens/SettingsPopup",
// "Screens/LanguagesPopup") and the settings' labels ("Settings/..."). The languages' own names are the
// terms asset's language entries.
void AddSettingsTerms(TermTable& table);

}  // namespace ContentGen
