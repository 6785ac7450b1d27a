/*
 * Puts three short button and counter labels into the table, replacing the texts of a key that is
 * already there.
 */
#include "tools/content_gen/localization/RewardTerms.h"

namespace ContentGen {

void AddRewardTerms(TermTable& table) {
    table.terms.insert_or_assign("Common/Open", TermTexts{.en = "Open", .fr = "Ouvrir", .ar = "افتح"});
    table.terms.insert_or_assign("Common/Claim", TermTexts{.en = "Claim", .fr = "Récupérer", .ar = "استلم"});
    table.terms.insert_or_assign("Common/Full", TermTexts{.en = "Full", .fr = "Plein", .ar = "ممتلئ"});
}

}  // namespace ContentGen
